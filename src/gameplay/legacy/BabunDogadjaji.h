#pragma once

#include "gameplay/BaboonBehaviour.h"

/// "Baboon events", the earlier enemy. It sits on the body itself, yields only to a shield, pays three coins and
/// comes back to life in its place.
class BabunDogadjaji : public BaboonBehaviour {
public:
    static void describe(Type<BabunDogadjaji>& type);

    /// The kill from above.
    void killBaboonStuff();

    void onTriggerEnter(Collider2D& other) override;
    void onCollisionEnter(const Collision2D& collision) override;

private:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

    void playIdle();
    void startBehaviour();
    /// "Interaction": a body contact.
    void Interakcija();
    void die();
    void bounceHero();
    Routine destroyBabun();

    /// The stomp zone.
    Ref<Collider2D> reqHeight;
    Ref<Animator> rewardLabel;
    Vec3 baboonLocPos{0};
};
