#pragma once

#include "engine/core/Component.h"

/// The boss: it drops in, stomps, starts the hero and runs after it. BossPursuit keeps it on the hero's trail.
class BossScript : public Component {
public:
    static void describe(Type<BossScript>& type);
    static Ref<BossScript> Instance() { return storedOrFound(instance); }

    /// Begins a boss stage, in place of starting the hero.
    void comeIntoTheWorld() { start(ShowUp()); }
    bool isChasing() const { return run; }

    float maxSpeedX = 16;

private:
    void onAwake() override { instance = this; }
    void onPhysicsStep() override;

    Routine ShowUp();
    void goPlayer();

    static inline Ref<BossScript> instance;

    bool run = false;
    float moveForce = 500;
};
