#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

class Animator;
class CameraFollow2D_new;
class ParticleSystem;
class TrailRenderer;

/// A hero's body: its state, what it senses of the ground, and the single moves it can make. When it makes them is
/// decided by `MonkeyController2D`, or by one of the older controllers.
class HeroController : public Component {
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

    static void describe(Type<HeroController>& type);

    Rigidbody2D& body() const { return get<Rigidbody2D>(); }
    Collider2D& collider() const { return get<Collider2D>(); }
    /// Dead or finished. Nothing but a continue or the finish may change its state then.
    bool isOutOfPlay() const { return state == State::wasted || state == State::completed; }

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

    bool inAir = false, grounded = false, killed = false, heCanJump = true;
    /// Blocks the run force.
    bool stop = false;
    /// A press in the air is held and may glide.
    bool canGlide = false;
    /// A swoop is under way, which no platform lets pass.
    bool isSliding = false;
    /// A platform lies under the front, or the back, of the hero.
    bool triggerCheckDownTrigger = false, triggerCheckDownBehind = false;
    bool activeShield = false;

    /// "Monkey": the model.
    Ref<Object> majmun;
    Ref<Animator> animator;
    /// What the camera follows, normally and before a deep drop.
    Ref<Object> cameraTarget, cameraTarget_down;

protected:
    /// A vertical line, relative to the hero's feet.
    struct Probe {
        float x, top, bottom;
    };

    static constexpr std::string_view groundTag = "Footer", bounceWallTag = "ZidZaOdbijanje";
    static constexpr std::string_view slide_State = "Klizanje", lianaRoutine = "pratiLijanaTarget";
    static constexpr float halfWidth = 0.8f, animatorSpeed = 1.5f, wallDrag = 5, holdSecondsOnGround = 2;
    /// Frames after a take-off without a ground test. Ground met while more than `earliestLanding` of them are left is
    /// still the ground of the take-off.
    static constexpr int groundTestPause = 16, earliestLanding = 11;

    void onAwake() override;
    void onStart() override;

    // Sensing.
    Vec2 feet() const { return object().position(); }
    bool finds(Probe probe, LayerMask layers) const;
    void testGround();
    void sensePlatforms(LayerMask alsoInFront = {});
    bool hasGroundUnderfoot() const;
    bool hasGroundToRunOn() const;
    bool isAboveDeepDrop() const;
    /// High enough for a powerful swoop.
    bool isHighAboveGround() const;
    /// For a hero who enters, or leaves, a platform as a trigger: it is time to be solid.
    bool comesDownOn(const Object& platform) const;
    bool isClearOf(const Object& platform) const;
    void turnSolidAgain();
    /// Looks for the ground from `above` the feet.
    void placeShadow(float above = 0);
    void lowerCameraTarget();
    void startLoweringCamera();
    void stopLoweringCamera();

    // On the ground.
    void runOn();
    void pushForward();
    void setDust(bool on);
    void fallOffEdge(bool deepDrop);
    /// The backward slide of a death on the ground.
    Routine slowDown();

    // In the air.
    static void soundTakeOff();
    void showTakeOff();
    void takeOff(Vec2 velocity);
    void boostJump(float speedX);
    bool heldJumpIsOver() const;
    /// These two say whether a double jump was asked for.
    bool readDoubleJump();
    bool doubleJumpIfAsked();
    /// The glide's pose and drag.
    void spreadArms();
    void swoopIfAsked();
    /// "Follow the liana's target", by that share of the way each frame.
    Routine pratiLijanaTarget(Ref<Object> target, float share);

    // Between walls.
    void slideOnWall();
    void jumpOffWall();
    /// `push` is the sideways part of a wall jump.
    void moveBetweenWalls(float push);
    void passWallMarker();
    void turnRound();
    void faceRight();

    // For delayed calls and the events of clips.
    void NotifyManagerForFinish();
    /// "Make the trail vanish".
    static Routine nestaniTrail(Ref<TrailRenderer> trail);
    Routine turnHead(float step);
    Routine easyStop();
    Routine easyGo();
    Routine Bounce(float seconds);
    Routine TutorialPlay(Ref<Object> popup, std::string clip, int next);

    /// The object of the in-level manager, which takes messages.
    Ref<Object> manage;
    Ref<CameraFollow2D_new> cameraFollow;
    /// "Grass", "cloud", "jump particles", "double-jump clouds", "sliding".
    Ref<ParticleSystem> trava, oblak, particleSkok, dupliSkokOblaci, klizanje;
    Ref<ParticleSystem> runParticle;
    LayerMask whatIsGround, platforms;

    /// Requests for the next physics step: the wall jump, the double jump, the swoop.
    bool jump = false, doubleJump = false, swoosh = false;
    /// The held jump's window is open.
    bool jumpControlled = false;
    /// With "may jump again", allows the double jump.
    bool hasJumped = false, mozeDaSkociOpet = false;
    bool disableGlide = false;
    /// "Little step": what a held jump adds to the upward speed in each physics step.
    float korakce = 0;
    /// "Length of the press for a jump": the time of the last press.
    float duzinaPritiskaZaSkok = 0;
    /// The pointer's height at the press that may become a swipe.
    float startY = 0;
    /// "From wall to wall": between the two markers of a wall section.
    bool saZidaNaZid = false;
    /// "Lowering has started", of the camera before a deep drop.
    bool startSpustanje = false;

private:
    void onLateUpdate() override;

    Ref<Object> groundCheck, lookAtPos;
    /// "Shadow".
    Ref<Object> senka;
    /// "Slowing down".
    bool usporavanje = false;
    bool raisesDust = false;
    /// "The lowering's height".
    float pocetniY_spustanje = 0;
    float cameraTarget_down_y = 0, lookWeight = 0;
};
