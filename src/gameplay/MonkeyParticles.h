#pragma once

#include "engine/core/Component.h"

class ParticleSystem;

/// On the hero's model: turns the events of its clips into particle effects.
class MonkeyParticles : public Component {
public:
    /// Fields: the eight emitters.
    static void describe(Type<MonkeyParticles>& type);

    void particleDoubleJump();
    void particleDoubleJumpEffect();
    void particleBlast();
    void particleDeath();
    void particleDeathDrag();
    void particleHitBlast();
    void particleHitSmoke();
    void particleGrabDust();
    /// Sends "climb" to the hero.
    void StartClimbing();

private:
    Ref<ParticleSystem> doubleJump, doubleJumpEffect, blast, death, deathDrag, hitBlast, hitSmoke, grabDust;
};
