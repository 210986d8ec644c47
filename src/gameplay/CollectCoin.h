#pragma once

#include "engine/core/Component.h"

class ParticleSystem;
class Renderer;

/// A coin: collected by a touch or by the magnet, and back in its place five seconds later.
class CollectCoin : public Component {
public:
    /// Fields: coinSparkle, coinSparkle1, coinWave. Those left out are the scene's shared ones (pickups/Effects).
    static void describe(Type<CollectCoin>& type);

    void onTriggerEnter(Collider2D& other) override;

private:
    void onAwake() override;

    void sparkle();
    void collect();
    Routine magnetWorking();
    void DisableRenderer();
    /// Brings the coin back.
    void WaitAndTurnOff();

    Ref<ParticleSystem> coinSparkle, coinSparkle1, coinWave;
    /// The "coin's" picture.
    Ref<Renderer> novcicMeshRenderer;
    Vec3 orgPos{0};
    /// Flying to the hero.
    bool magnetDrag = false;
    /// The "magnet animation" has begun.
    bool magnetAnimacija = false;
};
