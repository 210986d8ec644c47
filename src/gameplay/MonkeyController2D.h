#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameplay/HeroController.h"

class Camera;

/// The hero of a run. Its object stands at its feet and carries its body and collider. The sources are split into
/// input, movement, contacts, pickups and sequences; see docs/running.md.
class MonkeyController2D : public HeroController {
public:
    static void describe(Type<MonkeyController2D>& type);
    static Ref<MonkeyController2D> Instance() { return storedOrFound(instance); }

    /// Whether collected things come back: not from a death or the finish until a continue's blinking ends.
    static inline bool canRespawnThings = true;

    /// Slows down, dances, runs off and has the win shown: once, however often it is called. When the death has
    /// already been shown, it waits for a continue.
    void Finish();
    /// The continue: back to life with a leap, and three seconds of blinking.
    void SetInvincible();
    /// "Monkey killed": the death on the ground.
    void majmunUtepan();
    /// "Monkey killed in flight": the death in the air.
    void majmunUtepanULetu();
    /// "Unhook the monkey": lets go of the liana with a throw.
    void OtkaciMajmuna();
    void cancelPowerfullImpact();
    /// The blast of a hard landing, while it is out (a quarter of a second), or nothing.
    Collider2D* landingBlast() const;
    /// Spends the shield, with its sound and burst, and tells the manager.
    void loseShield();

    void onCollisionEnter(const Collision2D& collision) override;
    void onCollisionExit(const Collision2D& collision) override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;

    bool invincible = false;
    /// A swoop that began high above the ground is under way.
    bool powerfullImpact = false;
    /// A mushroom has taken over the body.
    bool mushroomJumped = false;
    /// Touching a wall.
    bool wallHitGlide = false;
    bool magnet = false, doublecoins = false;

    bool measureDistance = false;
    /// "Mission with distance": the level has one.
    bool misijaSaDistance = false;
    float distance = 0;

private:
    static constexpr std::string_view deathRoutines = "death";

    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

    void reportDistance();

    // Input.
    void readAirInput();
    void readGlideAndSwoop();
    void readRunningInput();
    void readLianaInput();
    void readWallInput();
    bool swipedDown() const;
    bool tapIsForHero() const;
    /// The name of the tap collider under a screen point, or "".
    std::string RaycastFunction(Vec2 screenPoint) const;
    void requestSwoop();

    // Movement.
    void moveInAir();
    void endHeldJump();
    void endGlide();
    void soundGlide();
    /// Ends whatever belongs to being in the air: the held jump, the glide, the swoop, the wall slide.
    void endFlight();

    // Contacts.
    void followLastingContacts();
    /// Of the collider that meets the ground now.
    std::vector<Collision2D> contacts() const;
    /// Moving away from the surface.
    bool leaves(const Collision2D& contact) const;
    /// Against a bounce wall on the side he is heading for, among `touching` (his contacts now, if none are given).
    bool leansOnWall(const std::vector<Collision2D>& touching) const;
    bool leansOnWall() const;
    bool isFloor(const Collision2D& collision) const;
    void backToRunning();
    void reachFloor();
    void land();
    void landAtFinish();
    void showImpact();
    void checkForEdge();
    void clingToWall();
    void grabLiana(Collider2D& liana);
    void touchEnemy(Object& enemy, bool byTrigger);

    // Pickups.
    void collect(Collider2D& item);
    void collectPowerUp(Object& item, int code);
    void collectPoints(Object& item, int points);
    void collectDiamond(Object& item);
    void collectCoinBag(Object& bag, int coins);
    /// Hides the item, and brings it back later if things may come back.
    Routine reappearItem(Ref<Object> item);
    /// "Show the fog".
    Routine pojaviMaglu(Ref<Collider2D> trigger);
    Routine RemoveFog(float seconds, Ref<Collider2D> trigger);

    // Sequences.
    bool die(std::string_view animatorState);
    void endPowerUps();
    void reportDeath(std::string_view message);
    void revive();
    void leavePlay();
    void letGo();
    void finishOnGround();
    Routine checkGrounded();
    void FallDownAfterSpikes();
    Routine AfterFallDown();
    Routine blink();
    /// "Drop the monkey off the liana quickly".
    void SpustiMajmunaSaLijaneBrzo();
    Routine ReduceMaxSpeedGradually();
    void RestoreMaxSpeed();
    void TurnOnKinematic();
    void DisableImpact();
    void EnableColliderBackOnEnemy();
    /// "Play the jump's voice".
    void PustiVoiceJump();

    // For the events of clips.
    /// "Lower" and "raise" the camera's target.
    Routine Spusti2DFollow();
    Routine Podigni2DFollow();
    /// "Re-arm the jump's voice".
    void reaktivirajVoiceJump() { pustenVoiceJump = false; }
    void ReturnFromMushroom();

    static inline Ref<MonkeyController2D> instance;

    Ref<Camera> guiCamera;
    /// Keeps the hero out of the ground while its own collider is a trigger.
    Ref<Collider2D> groundGuard;
    Ref<Collider2D> enemyCollider;
    /// "Yellow glow of a high swoop".
    Ref<Object> zutiGlowSwooshVisoki;
    Ref<TrailRenderer> trail;
    /// "Heavy fall".
    Ref<ParticleSystem> izrazitiPad;
    Ref<ParticleSystem> collectItem;

    PhysicsMaterial2D finishDontMove;
    float trailTime = 0.5f;

    /// The held jump's boost acts.
    bool jumpHolding = false;
    /// "Ground check": frames until the next one.
    int proveraGround = groundTestPause;
    /// "The jump's voice has been played".
    bool pustenVoiceJump = false;
    /// "Liana": the next one is held with the other hand.
    bool lijana = false;
    /// "Killed in flight", and still falling.
    bool utepanULetu = false;
    bool dancing = false;
    /// Of the last physics step.
    bool onFloor = false, wasRising = false;
    bool deathReported = false, finishAwaitsContinue = false;
    int fogs = 0;
    float fogStartWidth = 0;

    float originalCameraTargetPosition = 0, startPosX = 0;
    /// Twice the speed that the run begins with, whatever the speed steps have made of it since.
    float runOffSpeed = 0;
};
