#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"

class Animator;
class MonkeyController2D;
class ParticleSystem;
class Rigidbody2D;

/// What the live enemy and its predecessor have in common: their kinds, waking, and the blows they trade with the hero.
class BaboonBehaviour : public Component {
public:
    static void describe(Type<BaboonBehaviour>& type);

    /// "Idle pounding": an idle enemy that may pound the ground.
    bool IdleUdaranje = false;
    bool patrol = false, jump = false, fly = false, run = false, runAndJump = false;

protected:
    static constexpr std::string_view idle_state = "Idle", idle_udaranje_state = "Idle_Udaranje", death_state = "Death",
                                      deathJump_state = "DeathJump", strike_state = "Strike_1";
    /// How long a reward label is shown.
    static constexpr float rewardSeconds = 1.2f;

    /// Finds the hero, and the animator and rigid body of `body`.
    void bind(const Object& body);

    /// How far it is to the right of the view's right edge.
    float beyondView() const;
    /// Sets `fireEvent` once, when the camera has come near.
    bool wakeIfNear();
    void takeOff();
    /// Ends the jump of a run-and-jump enemy on the ground, and says whether it did.
    bool touchDown(const Collider2D& ground);
    bool onGround() const;
    void setKinematic(bool kinematic);
    void setBodyColliders(bool on);

    bool isLiveHero(const Collider2D& other) const;
    /// The hero's part of a strike.
    void killHero();
    /// Sets the hero's velocity to its full speed ahead, and pushes it up (or down) with `force`.
    void flingHero(float force);
    void endHeroGlide();
    void playHeroJump();

    static constexpr float bounceForce = 1500;

    Ref<Animator> anim;
    /// Missing on enemies that physics does not move.
    Ref<Rigidbody2D> parentRigidbody2D;
    std::vector<Ref<Collider2D>> colliders;
    Ref<MonkeyController2D> player;
    /// "Rocket barrel".
    Ref<Object> bureRaketa;
    /// "Cloud" of dust.
    Ref<ParticleSystem> oblak;

    float maxSpeedX = 0;
    /// It wakes this far beyond the view.
    float distance = 0;
    bool animateInstantly = false;
    /// The behaviour is to start.
    bool fireEvent = false;
    /// "Check once": still waiting to wake.
    bool proveraJednom = true;
    /// In the one jump of a run-and-jump enemy; "has jumped" it.
    bool jumpNow = false, skocioOdmah = false;
};
