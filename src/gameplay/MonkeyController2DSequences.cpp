/*
 * Plays out what takes longer than a moment: death, the return to play, letting go of a liana and
 * the finish. Both deaths pass through die, then wait for the floor and report to the manager.
 * SetInvincible brings the hero back, blinking. Finish either stops him at once or leaves that to
 * landAtFinish, and from there a chain of delayed calls leads through braking and dancing to
 * running off. The death routines share a name so that revive can stop them together.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/CameraFollow2D_new.h"
#include "gameplay/Manage.h"
#include "gameplay/MonkeyController2D.h"

namespace {

constexpr std::string_view killStars = "Particles/HolderKillStars", blinkRoutine = "blink";

constexpr float firstGroundCheck = 0.5f, starsDelay = 1.75f;
constexpr Vec2 deathThrow{-8, 30}, deathBounce{-4, 22};
constexpr float bounceSeconds = 0.65f, lyingSeconds = 0.35f;

constexpr float continueLeap = 50, blinkSeconds = 3;
constexpr int blinkFrames = 3;

constexpr Vec2 lianaThrow{1000, 2500};

constexpr float braking = 0.2f, standstill = 0.1f;
constexpr float danceSeconds = 2.15f, runOffSeconds = 1.25f, finishSeconds = 8;
constexpr float runOffMass = 1.25f;

}  // namespace

// Items no longer return and the pause button stops reacting; blink later restores the layer and
// the returning of items.
void MonkeyController2D::leavePlay() {
    canRespawnThings = false;
    object().setLayer("MonkeyShadow");
    if (const Object* pauseButton = manage->find("Gameplay Scena Interface/_TopRight/Pause Button"))
        pauseButton->get<BoxCollider>().setEnabled(false);
}

/// Takes the body back from a liana or a mushroom.
void MonkeyController2D::letGo() {
    if (state == State::lijana) {
        Component::stop(lianaRoutine);
        state = State::jumped;
        cameraFollow->cameraFollowX = true;
        maxSpeedX = startSpeedX;
        jumpSpeedX = startJumpSpeedX;
    }
    mushroomJumped = false;
    body().setKinematic(false);
}

/// False when it is too late to die.
bool MonkeyController2D::die(std::string_view animatorState) {
    // A hero who has finished is never marked as killed.
    killed = state != State::completed;
    if (isOutOfPlay()) return false;
    // Must come before the state is set, for on a liana letGo changes it to jumped.
    letGo();
    state = State::wasted;
    endFlight();
    leavePlay();
    setDust(false);
    animator->speed = animatorSpeed;
    animator->play(animatorState);
    return true;
}

void MonkeyController2D::endPowerUps() {
    if (magnet) manage->send("ApplyPowerUp", -Manage::Magnet);
    if (doublecoins) manage->send("ApplyPowerUp", -Manage::DoubleCoins);
}

void MonkeyController2D::reportDeath(std::string_view message) {
    // From now on, Finish waits for the player to continue.
    deathReported = cameraFollow->stopFollow = true;
    manage->send(message);
}

void MonkeyController2D::majmunUtepan() {
    if (!die("DeathStart")) return;
    maxSpeedX = 0;
    endPowerUps();
    start(slowDown(), deathRoutines);
    start(checkGrounded(), deathRoutines);
}

Routine MonkeyController2D::checkGrounded() {
    // Gives the death clip time before the floor is looked for.
    co_await wait(firstGroundCheck);
    while (!grounded && !onFloor) co_await nextFrame();
    animator->setTrigger("Grounded");
    // A static body can no longer be pushed or fall while the screen is up.
    body().setKind(Rigidbody2D::Kind::Static);
    const auto* manager = manage->tryGet<Manage>();
    reportDeath(manager && manager->keepPlayingCount <= 0 ? "ShowKeepPlayingScreen" : "showFailedScreen");
    co_await wait(starsDelay);
    at(killStars).setActive(!invincible);
}

void MonkeyController2D::majmunUtepanULetu() {
    if (die(spikedeath_State)) FallDownAfterSpikes();
}

void MonkeyController2D::FallDownAfterSpikes() {
    // Makes reachFloor start AfterFallDown at the next floor.
    utepanULetu = true;
    oblak->play();
    body().setVelocity(deathThrow);
}

Routine MonkeyController2D::AfterFallDown() {
    utepanULetu = false;
    animator->setTrigger("ToLand");
    body().setVelocity(deathBounce);
    // Lets the bounce lift him off first, or the floor he has just hit would end the wait below at
    // once.
    co_await wait(bounceSeconds);
    while (!grounded && !onFloor) co_await nextFrame();
    body().setKind(Rigidbody2D::Kind::Static);
    co_await wait(lyingSeconds);
    at(killStars).setActive(!invincible);
    reportDeath("ShowKeepPlayingScreen");
}

void MonkeyController2D::revive() {
    // Otherwise a death routine still waiting could freeze the revived hero or report him dead.
    Component::stop(deathRoutines);
    faceRight();
    maxSpeedX = startSpeedX;
    killed = utepanULetu = deathReported = cameraFollow->stopFollow = false;
    state = State::jumped;
    inAir = true;
    body().setKinematic(false);
    at(killStars).setActive(false);
    // A trigger that is still set would fire later and bring on a death clip.
    animator->resetTrigger("Grounded");
    animator->resetTrigger("ToLand");
    animator->play(jump_State);
}

void MonkeyController2D::SetInvincible() {
    if (state == State::completed) return;
    letGo();
    revive();
    if (misijaSaDistance) measureDistance = true;
    grounded = false;
    proveraGround = groundTestPause;
    // Follows revive, which has just restored maxSpeedX.
    body().setVelocity({maxSpeedX, continueLeap});
    // An older blink would end the invincibility too early.
    Component::stop(blinkRoutine);
    start(blink(), blinkRoutine);
    // He crossed the finish after his death was reported, so it is carried out now.
    if (std::exchange(finishAwaitsContinue, false)) Finish();
}

Routine MonkeyController2D::blink() {
    const auto show = [this](bool visible) {
        for (MeshRenderer* part : majmun->getAllBelow<MeshRenderer>()) part->setEnabled(visible);
    };
    invincible = true;
    object().setLayer("Monkey3D");
    // Frames 0 to 3 hide him, 4 to 6 show him, 7 to 9 hide him, and so on.
    int frame = 0;
    for (float t = 0; t < 1; t += Time::delta() / blinkSeconds) {
        // The first hidden stretch is a frame longer; a paused hero is simply there.
        show(Time::delta() == 0 || std::max(frame++ - 1, 0) / blinkFrames % 2 == 1);
        co_await nextFrame();
    }
    show(true);
    // The finish has switched off returning items, and this must not switch them on again.
    if (state == State::completed) co_return;
    canRespawnThings = true;
    invincible = false;
}

// Reached by a tap, the finish or the timer from grabLiana; whichever comes later finds another
// state and does nothing.
void MonkeyController2D::OtkaciMajmuna() {
    if (state != State::lijana) return;
    // Forces do not move a kinematic body, so it must be released before the throw.
    letGo();
    body().setVelocity(Vec2(0));
    body().addForce(lianaThrow);
    animator->setBool("LianaLetGo", true);
}

void MonkeyController2D::SpustiMajmunaSaLijaneBrzo() {
    letGo();
    animator->play(jump_State);
}

void MonkeyController2D::Finish() {
    if (state == State::completed) return;
    if (deathReported) {
        finishAwaitsContinue = true;
        return;
    }
    // Death has not been reported yet, so the finish wins and he lives again.
    if (state == State::wasted) revive();
    if (state == State::lijana) {
        OtkaciMajmuna();
        inAir = true;
    }
    letGo();
    faceRight();
    state = State::completed;
    canRespawnThings = false;
    // In the air the finish is only noted; the first contact completes it through landAtFinish.
    if (!inAir) {
        finishOnGround();
        return;
    }
    body().setDrag(0);
    animator->setBool("Glide", false);
    endGlide();
}

void MonkeyController2D::finishOnGround() {
    endFlight();
    leavePlay();
    stopLoweringCamera();
    cameraFollow->cameraFollowX = false;
    start(ReduceMaxSpeedGradually());
    invoke("TurnOnKinematic", finishSeconds);
}

Routine MonkeyController2D::ReduceMaxSpeedGradually() {
    while (maxSpeedX > standstill) {
        co_await nextFrame();
        // Keeps 80 percent of the speed each frame: from 10, it takes 21 frames to fall to 0.1 or
        // below.
        maxSpeedX = lerpClamped(maxSpeedX, 0, braking);
    }
    maxSpeedX = 0;
    // Switches the physics step from pushing forward to standing still.
    dancing = true;
    collider().setMaterial(finishDontMove);
    setDust(false);
    if (animator->isIn(run_State))
        animator->setTrigger("Finished");
    else
        animator->play("Dancing");
    invoke("RestoreMaxSpeed", danceSeconds);
}

void MonkeyController2D::RestoreMaxSpeed() {
    dancing = false;
    body().setMass(runOffMass);
    animator->setTrigger("DancingDone");
    maxSpeedX = runOffSpeed;
    // The manager hears of the finish only after the dance and the run off the screen.
    invoke("NotifyManagerForFinish", runOffSeconds);
}

void MonkeyController2D::TurnOnKinematic() { body().setKinematic(true); }
