#pragma once

#include "engine/core/Component.h"

class ParticleSystem;

/// A barrel that bursts at the hero's touch and pays, unless its name contains "TNT".
class BarrelExplode : public Component {
public:
    static void describe(Type<BarrelExplode>& type);

    /// "Renew the barrel", if it has been smashed.
    void ObnoviBure();

    void onTriggerEnter(Collider2D& other) override;

private:
    /// "Explosions".
    Ref<ParticleSystem> eksplozija1, eksplozija2, eksplozija3, eksplozija4;
    /// The reward label.
    Ref<Object> coinsReward;
    /// "Smashed barrel".
    bool razbijenoBure = false;
};
