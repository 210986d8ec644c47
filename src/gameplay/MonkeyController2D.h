#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

class Animator;
class Camera;
class CameraFollow2D_new;
class ParticleSystem;
class TrailRenderer;

/// The hero of a run. Its object stands at its feet and carries its body and collider. The sources are split into
/// input, movement, contacts, pickups and sequences; see docs/running.md.
class MonkeyController2D : public Component {
public:
    enum class State {
        running,
        /// In the air, for whatever reason.
        jumped,
        wallhit,
        climbUp,
        actualClimbing,
        /// Dead.
        wasted,
        /// Waiting for the start tap.
        idle,
        completed,
        /// On a liana.
        lijana,
        /// "From wall to wall": sliding on a bounce wall, or jumping off it.
        saZidaNaZid,
        /// "Before it bounces off".
        preNegoDaSeOdbije,
    };

    // States of the model's animator.
    static constexpr std::string_view run_State = "Running", jump_State = "Jump_Start", fall_State = "Jump_Falling",
                                      glide_start_State = "Glide_Start", swoosh_State = "Swoosh_Down",
                                      spikedeath_State = "Spike_death", lijana_State = "Lijana";

    static void describe(Type<MonkeyController2D>& type);
    static Ref<MonkeyController2D> Instance() { return storedOrFound(instance); }

    /// Whether collected things come back: not from a death or the finish until a continue's blinking ends.
    static inline bool canRespawnThings = true;

    Rigidbody2D& body() const { return get<Rigidbody2D>(); }
    Collider2D& collider() const { return get<Collider2D>(); }
    /// Dead or finished. Nothing but a continue or the finish may change its state then.
    bool isOutOfPlay() const { return state == State::wasted || state == State::completed; }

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
    /// Spends the shield, with its sound and burst, and tells the manager.
    void loseShield();

    void onCollisionEnter(const Collision2D& collision) override;
    void onCollisionExit(const Collision2D& collision) override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;

    State state = State::idle;

    // The first three are negative while a wall jump leads left.
    float moveForce = 300, maxSpeedX = 8, jumpSpeedX = 12;
    float maxSpeedY = 8, doubleJumpForce = 100;
    /// The speeds to return to.
    float startSpeedX = 0, startJumpSpeedX = 0;

    bool Glide = false;
    /// The double jump.
    bool DupliSkok = false;
    /// "Controlled jump": the tap jump and its held boost.
    bool KontrolisaniSkok = false;
    /// "Slide downward": the swoop.
    bool SlideNaDole = false;

    bool inAir = false, grounded = false, killed = false, invincible = false, heCanJump = true;
    /// Blocks the run force.
    bool stop = false;
    /// A press in the air is held and may glide.
    bool canGlide = false;
    /// A swoop is under way; one that began high above the ground.
    bool isSliding = false, powerfullImpact = false;
    /// A mushroom has taken over the body.
    bool mushroomJumped = false;
    /// Touching a wall.
    bool wallHitGlide = false;
    /// A platform lies under the front, or the back, of the hero.
    bool triggerCheckDownTrigger = false, triggerCheckDownBehind = false;
    bool activeShield = false, magnet = false, doublecoins = false;

    bool measureDistance = false;
    /// "Mission with distance": the level has one.
    bool misijaSaDistance = false;
    float distance = 0;

    /// "Monkey": the model.
    Ref<Object> majmun;
    Ref<Animator> animator;
    /// What the camera follows, normally and before a deep drop.
    Ref<Object> cameraTarget, cameraTarget_down;

private:
    static constexpr std::string_view slide_State = "Klizanje";
    static constexpr std::string_view deathRoutines = "death", lianaRoutine = "pratiLijanaTarget";
    static constexpr float halfWidth = 0.8f, animatorSpeed = 1.5f;
    /// Frames after a take-off without a ground test.
    static constexpr int groundTestPause = 16;

    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onPhysicsStep() override;

    // Sensing.
    Vec2 feet() const { return object().position(); }
    void placeShadow();
    void reportDistance();
    void lowerCameraTarget();
    void startLoweringCamera();
    void stopLoweringCamera();

    // Input.
    void readAirInput();
    void readDoubleJump();
    void readGlideAndSwoop();
    void readRunningInput();
    void readLianaInput();
    void readWallInput();
    bool swipedDown() const;
    bool tapIsForHero() const;
    /// The name of the tap collider under a screen point, or "".
    std::string RaycastFunction(Vec2 screenPoint) const;
    void requestSwoop();
    void showTakeOff();

    // Movement.
    void pushForward();
    void moveInAir();
    void moveBetweenWalls();
    void endHeldJump();
    void endGlide();
    void soundGlide();
    /// Ends whatever belongs to being in the air: the held jump, the glide, the swoop, the wall slide.
    void endFlight();
    void turnRound();
    void faceRight();
    void setDust(bool on);

    // Contacts.
    void followLastingContacts();
    void turnSolidAgain();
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
    Routine slowDown();
    Routine checkGrounded();
    void FallDownAfterSpikes();
    Routine AfterFallDown();
    Routine blink();
    /// "Follow the liana's target".
    Routine pratiLijanaTarget(Ref<Object> target);
    /// "Drop the monkey off the liana quickly".
    void SpustiMajmunaSaLijaneBrzo();
    Routine ReduceMaxSpeedGradually();
    void RestoreMaxSpeed();
    void NotifyManagerForFinish();
    void TurnOnKinematic();
    /// "Make the trail vanish".
    Routine nestaniTrail();
    void DisableImpact();
    void EnableColliderBackOnEnemy();
    /// "Play the jump's voice".
    void PustiVoiceJump();

    // For the events of clips.
    Routine turnHead(float step);
    Routine easyStop();
    Routine easyGo();
    Routine Bounce(float seconds);
    /// "Lower" and "raise" the camera's target.
    Routine Spusti2DFollow();
    Routine Podigni2DFollow();
    /// "Re-arm the jump's voice".
    void reaktivirajVoiceJump() { pustenVoiceJump = false; }
    void ReturnFromMushroom();
    Routine TutorialPlay(Ref<Object> popup, std::string clip, int next);

    static inline Ref<MonkeyController2D> instance;

    /// The object of the in-level manager, which takes messages.
    Ref<Object> manage;
    Ref<Camera> guiCamera;
    Ref<CameraFollow2D_new> cameraFollow;
    Ref<Object> groundCheck, ceilingCheck, lookAtPos;
    /// Keeps the hero out of the ground while its own collider is a trigger.
    Ref<Collider2D> groundGuard;
    Ref<Collider2D> platformSensor, enemyCollider;
    /// "Shadow".
    Ref<Object> senka;
    /// "Yellow glow of a high swoop".
    Ref<Object> zutiGlowSwooshVisoki;
    Ref<TrailRenderer> trail;
    /// "Grass", "cloud", "jump particles", "double-jump clouds", "sliding", "heavy fall".
    Ref<ParticleSystem> trava, oblak, particleSkok, dupliSkokOblaci, klizanje, izrazitiPad;
    Ref<ParticleSystem> runParticle, collectItem;

    LayerMask whatIsGround, platforms;
    PhysicsMaterial2D finishDontMove;
    float groundedRadius = 0.2f, trailTime = 0.5f;

    /// Requests for the next physics step: the wall jump, the double jump, the swoop.
    bool jump = false, doubleJump = false, swoosh = false;
    /// The held jump's window is open; its boost acts.
    bool jumpControlled = false, jumpHolding = false;
    /// With "may jump again", allows the double jump.
    bool hasJumped = false, mozeDaSkociOpet = false;
    bool disableGlide = false;
    /// "Little step": what a held jump adds to the upward speed in each physics step.
    float korakce = 0;
    /// "Length of the press for a jump": the time of the last press.
    float duzinaPritiskaZaSkok = 0;
    /// The pointer's height at the press that may become a swipe.
    float startY = 0;
    /// "Ground check": frames until the next one.
    int proveraGround = groundTestPause;
    /// "The jump's voice has been played".
    bool pustenVoiceJump = false;
    /// "Liana": the next one is held with the other hand.
    bool lijana = false;
    /// "From wall to wall": between the two markers of a wall section.
    bool saZidaNaZid = false;
    /// "Killed in flight", and still falling.
    bool utepanULetu = false;
    /// "Slowing down".
    bool usporavanje = false;
    bool dancing = false, raisesDust = false;
    /// Of the last physics step.
    bool onFloor = false, wasRising = false;
    bool deathReported = false, finishAwaitsContinue = false;
    int fogs = 0;
    float fogStartWidth = 0;

    /// "Lowering has started", and "the lowering's height".
    bool startSpustanje = false;
    float pocetniY_spustanje = 0;
    float cameraTarget_down_y = 0, originalCameraTargetPosition = 0, startPosX = 0, lookWeight = 0;
};
