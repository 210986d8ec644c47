#pragma once

#include "engine/core/Component.h"

/// Keeps the chasing boss on the ground and just behind the hero, over any cliff. The boss is as fast as the hero, who
/// could never win back the ground lost at a wall: so it gains only slowly on a hero who is held up, and falls back
/// again afterwards.
class BossPursuit : public Component {
public:
    static void describe(Type<BossPursuit>& type);

private:
    void onAwake() override;
    void onLateUpdate() override;

    void followGround(float heroY);
    void shakeGround();

    /// Its distance behind the hero: as the scene begins, and now.
    float fullGap = 0, gap = 0;
    float lastHeroX = 0;
    /// Seconds since the hero last moved ahead.
    float heldUp = 0;
};
