#pragma once

#include "engine/core/Component.h"

/// How the boss looks while BossScript drives him, and the one thing that holds him: he stands over a fallen hero
/// instead of running past him, so that after a continue he is still behind, not in the hero's way.
class BossPursuit : public Component {
public:
    static void describe(Type<BossPursuit>& type);

private:
    void onPhysicsStep() override;
    void onLateUpdate() override;

    void shakeGround();
};
