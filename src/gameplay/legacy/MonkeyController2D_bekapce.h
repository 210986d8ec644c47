#pragma once

#include <string>
#include <string_view>

#include "gameplay/HeroController.h"

class TrailRenderer;

/// The "backup" hero, an earlier controller that a run scene may carry in place of `MonkeyController2D`. It shares
/// the body's moves; it has no continue, no invincibility and no finish dance, senses walls every frame, turns its
/// head as it runs, and reaches the rest of the run only by names and messages.
class MonkeyController2D_bekapce : public HeroController {
public:
    static void describe(Type<MonkeyController2D_bekapce>& type);

    /// Whether collected things come back; cleared by a death.
    static inline bool canRespawnThings = true;

    /// "Unhook the monkey": lets go of the liana with a throw, in any state.
    void OtkaciMajmuna();
    /// "Monkey killed": the death on the ground.
    void majmunUtepan();
    /// "Monkey killed in flight".
    void majmunUtepanULetu();
    void CallShake() {}

    void onCollisionEnter(const Collision2D& collision) override;
    void onCollisionExit(const Collision2D& collision) override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;

    float jumpForce = 700, gravity = 200;
    /// "Stopping": the hold-to-stop, which no press of this hero reaches.
    bool Zaustavljanje = false;
    /// "Need not pass": cleared by every take-off.
    bool neTrebaDaProdje = false;
    bool powerfullImpact = false;
    /// Of the last frame's sensing: a wall ahead, high and low; ground under the front; ground 4.4 ahead; ground under
    /// the front foot; ground within the camera's reach below.
    bool CheckWallHitNear = false, CheckWallHitNear_low = false, triggerCheckDown = false;
    bool proveriTerenIspredY = false, downHit = false, spustanjeRastojanje = false;
    int proveraGround = groundTestPause;

protected:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;

    // What the oldest hero does otherwise.
    virtual float shadowFrom() const { return 0; }
    virtual void senseGround();
    virtual void readHeldJump();
    virtual void tapJump();
    virtual void readSwoop();
    virtual void glide();
    virtual void moveInAir();
    virtual float wallJumpPush() const { return maxSpeedX; }
    virtual bool landsFromJump() const { return proveraGround <= earliestLanding; }
    virtual void resolveImpact();
    virtual float shieldBounceX() const { return maxSpeedX; }
    virtual bool collect(Collider2D& item);
    virtual void enterPlatform(Object& platform);
    virtual void leavePlatform(Object& platform);
    virtual std::string_view killStars() const { return "Particles/HolderKillStars"; }

    /// The eight lines of sensing; the platform line in front may look for more than platforms.
    void castLines(LayerMask alsoInFront = {});
    void lookAround(int everyFrames, int chance);
    void hide(Object& item);
    void endGlide();
    /// The liana and wall filter, and the running one: whether a press is the hero's and not a button's.
    bool tapIsForHero(bool onLianaOrWall) const;
    std::string RaycastFunction(Vec2 screenPoint) const;

    Ref<TrailRenderer> trail;
    Ref<Object> zutiGlowSwooshVisoki;
    Ref<ParticleSystem> izrazitiPad;
    /// The animator on the model's parent, for the double jump's roll and the fall after spikes.
    Animator* parentAnim = nullptr;
    float trailTime = 0.5f, tempForce = 0;
    bool jumpHolding = false;
    /// "End" of a swipe, as `startY` is its start.
    float endY = 0;
    /// Set by the snap to a ledge; the oldest hero then climbs.
    bool grab = false, snappingToClimb = false;
    Vec3 colliderForClimb{0};

private:
    void readAirInput();
    void readGlideAndSwoop();
    void readRunningInput();
    void readLianaInput();
    void readPreBounceInput();
    void readWallInput();
    bool swipedDown() const;

    void landIntoRunning();
    void touchEnemy(Object& enemy);
    void grabLiana(Collider2D& liana);
    void stopGameplayMusic();
    void leavePlay();

    /// "Drop the monkey off the liana quickly".
    void SpustiMajmunaSaLijaneBrzo();
    void climb();
    Routine slowDownAndFail();
    Routine FallDownAfterSpikes();
    Routine reappearItem(Ref<Object> item);
    Routine MoveUp(float);
    Routine ClimbLedge(Ref<Object> target, float);
    Routine shakeCamera();

protected:
    Routine snappingProcess();
    Routine ProceduraPenjanja();

private:
    /// "Liana": hanging on one.
    bool lijana = false;
    /// Lets the climb cross-fade to running once.
    bool helper_disableMoveAfterGrab = false;
    /// "Clickable area": presses left of it do not count.
    float povrsinaZaClick = 0;
    Ref<Object> grabLianaTransform;
};
