/*
 * Carries out the hero's moves: running, jumping, double jumps, gliding, swooping and wall jumps.
 * Input and physics are kept apart by request flags: readDoubleJump() and jumpOffWall() set one,
 * and doubleJumpIfAsked() or moveBetweenWalls() takes it with std::exchange, so that a request
 * acts once. Drag is shared by gliding and wall sliding, so the moves that end them set it back to
 * 0. The direction of travel lies in the signs of jumpSpeedX, moveForce and maxSpeedX, which must
 * change together.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/HeroButton.h"
#include "gameplay/HeroController.h"
#include "ui/PlaySounds.h"

namespace {

// The boost runs out after 36 calls of boostJump(): 35 steps of 0.085 leave 0.025 of the 3.
constexpr float firstBoost = 3, boostDecay = 0.085f, holdSecondsInAir = 1;
constexpr float glideDrag = 7.5f;
constexpr float powerfulHeight = 20;
constexpr float swoopForce = 4500, wallJumpForce = 2500, doubleJumpForwardForce = 2000;
constexpr int takeOffPuffs = 20, doubleJumpPuffs = 25;
constexpr float slideBack = 5;

}  // namespace

void HeroController::runOn() {
    // Started only when silent, so that repeated calls do not restart the sound.
    if (!PlaySounds::isPlaying(PlaySounds::Run)) playSound(PlaySounds::Play_Run);
    pushForward();
}

// Unlike takeOff(), this gives no velocity and no boost, and leaves jumpControlled as it was.
void HeroController::fallOffEdge(bool deepDrop) {
    state = State::jumped;
    animator->setBool("Landing", false);
    animator->play(fall_State);
    setDust(false);
    if (deepDrop) startLoweringCamera();
}

void HeroController::soundTakeOff() {
    playSound(PlaySounds::Stop_Run);
    playSound(PlaySounds::Play_Jump);
}

void HeroController::showTakeOff() {
    animator->play(jump_State);
    animator->setBool("Landing", false);
    particleSkok->emit(takeOffPuffs);
}

// Sets up what the rest of the jump reads: korakce for boostJump(), and the time of the press for
// heldJumpIsOver().
void HeroController::takeOff(Vec2 velocity) {
    state = State::jumped;
    inAir = jumpControlled = true;
    korakce = firstBoost;
    duzinaPritiskaZaSkok = Time::now();
    body().setVelocity(velocity);
    soundTakeOff();
    showTakeOff();
}

void HeroController::boostJump(float speedX) {
    body().setVelocity({speedX, body().velocity().y + korakce});
    if (korakce > 0) korakce -= boostDecay;
}

// A controlled jump ends when the button is let go, or after one second even if it is still held.
bool HeroController::heldJumpIsOver() const {
    return jumpControlled && (!HeroButton::held() || Time::now() - duzinaPritiskaZaSkok > holdSecondsInAir);
}

// Asks for a double jump but does not perform it. Either a press of the button or a second finger
// that has just touched down will do; the finger also disables the glide.
bool HeroController::readDoubleJump() {
    if (!DupliSkok || !mozeDaSkociOpet || !hasJumped) return false;
    const auto& touches = input().touches;
    if (HeroButton::pressed())
        soundTakeOff();
    else if (touches.size() > 1 && touches[1].phase == Touch::Phase::Began)
        disableGlide = true;
    else
        return false;
    doubleJump = true;
    // A swoop still waiting would cancel the new jump, so it is dropped.
    swoosh = false;
    animator->setBool("DoubleJump", true);
    animator->setBool("Glide", false);
    body().setDrag(0);
    return true;
}

// hasJumped is cleared here, and readDoubleJump() refuses until another jump sets it again.
bool HeroController::doubleJumpIfAsked() {
    if (!std::exchange(doubleJump, false)) return false;
    dupliSkokOblaci->emit(doubleJumpPuffs);
    jumpSpeedX = startJumpSpeedX;
    // Clearing the velocity first makes the jump equally strong whether the hero was rising or
    // falling.
    body().setVelocity(Vec2(0));
    body().addForce({doubleJumpForwardForce, doubleJumpForce});
    hasJumped = false;
    return true;
}

void HeroController::spreadArms() {
    // The opening clip plays only on the first call of a glide; later calls would otherwise keep
    // restarting it.
    if (!animator->getBool("Glide")) animator->play(glide_start_State);
    animator->setBool("Glide", true);
    body().setDrag(glideDrag);
}

// True when a line of 20 units straight down from the feet meets no ground.
bool HeroController::isHighAboveGround() const {
    const Vec2 from = groundCheck->position();
    return !Physics2D::linecast(from, from - Vec2(0, powerfulHeight), whatIsGround);
}

void HeroController::swoopIfAsked() {
    if (!std::exchange(swoosh, false)) return;
    body().setVelocity({maxSpeedX, 0});
    body().addForce({maxSpeedX, -swoopForce});
}

// Drag and the sliding particles stay on until jumpOffWall() undoes both.
void HeroController::slideOnWall() {
    state = State::saZidaNaZid;
    setDust(false);
    inAir = false;
    heCanJump = true;
    body().setDrag(wallDrag);
    klizanje->play();
    animator->play(slide_State);
}

void HeroController::jumpOffWall() {
    jump = inAir = true;
    soundTakeOff();
    showTakeOff();
    klizanje->stop();
    body().setDrag(0);
    turnRound();
}

// Each marker flips the flag, so markers work in pairs, one on entering and one on leaving. On
// leaving, the hero counts as jumping unless he is out of play or on a lijana.
void HeroController::passWallMarker() {
    saZidaNaZid = !saZidaNaZid;
    if (!saZidaNaZid && !isOutOfPlay() && state != State::lijana) state = State::jumped;
}

void HeroController::pushForward() {
    if (stop) return;
    Rigidbody2D& rigidbody = body();
    const Vec2 velocity = rigidbody.velocity();
    // No more force than reaches the top speed: overshooting it every other step would make the run judder uphill.
    const float enough = (maxSpeedX - velocity.x) * rigidbody.mass() / Time::delta();
    // For example, at speed 15 of 16 with mass 1 and a step of 0.02 seconds, enough is 50, and a
    // larger moveForce is cut to that.
    if (std::abs(velocity.x) > maxSpeedX)
        rigidbody.setVelocity({maxSpeedX, velocity.y});
    else
        rigidbody.addForce({std::min(moveForce, enough), 0});
}

// A waiting wall jump is used up here and opens the way for a double jump. Below maxSpeedY it
// starts from rest with a force; at or above it, the upward speed is capped instead.
void HeroController::moveBetweenWalls(float push) {
    Rigidbody2D& rigidbody = body();
    if (std::exchange(jump, false)) {
        hasJumped = mozeDaSkociOpet = true;
        if (rigidbody.velocity().y < maxSpeedY) {
            rigidbody.setVelocity(Vec2(0));
            rigidbody.addForce({push, wallJumpForce});
        } else {
            rigidbody.setVelocity({push, maxSpeedY});
        }
    }
    // Sideways speed is set on every call, whatever the branch above left; only the vertical part
    // is kept.
    rigidbody.setVelocity({jumpSpeedX, rigidbody.velocity().y});
}

void HeroController::turnRound() {
    jumpSpeedX = -jumpSpeedX;
    moveForce = -moveForce;
    maxSpeedX = -maxSpeedX;
    majmun->setLocalScale(majmun->localScale() * Vec3(1, 1, -1));
}

// Takes absolute values rather than flipping signs, so it is right after any number of turns and
// can be repeated.
void HeroController::faceRight() {
    jumpSpeedX = std::abs(jumpSpeedX);
    moveForce = std::abs(moveForce);
    maxSpeedX = std::abs(maxSpeedX);
    majmun->setLocalScale(glm::abs(majmun->localScale()));
}

void HeroController::setDust(bool on) {
    // Acts only on a change, so emitters that already play are not started again.
    if (std::exchange(raisesDust, on) == on) return;
    for (const auto& emitter : {trava, runParticle}) on ? emitter->play() : emitter->stop();
}

// Closes a fixed share of the distance per frame: with 0.2, a gap of 10 becomes 8, then 6.4. The
// routine runs until the target reference is empty.
Routine HeroController::pratiLijanaTarget(Ref<Object> target, float share) {
    while (target) {
        if (Time::delta() > 0) object().setXY(lerpClamped(feet(), Vec2(target->position()), share));
        co_await nextFrame();
    }
}

Routine HeroController::slowDown() {
    // The slide sets the position, so it must end before any ground behind.
    const Vec2 knees = feet() + Vec2(0, halfWidth);
    const Hit2D behind = Physics2D::linecast(knees, knees - Vec2(slideBack + halfWidth, 0), whatIsGround);
    // With halfWidth 1 and the hero at 50, the line reaches back to 44. Ground at 47 gives 48, so
    // his back just touches it; no ground gives 45. The minimum keeps ground closer than halfWidth
    // from pushing him forward.
    const float end = behind ? std::min(behind.point.x + halfWidth, knees.x) : knees.x - slideBack;
    constexpr float rate = 0.5f, lastFraction = 0.5f;
    for (float t = 0; t < lastFraction; t += rate * Time::delta()) {
        // In a pause t stands still, but each frame would still close part of the gap without this
        // test.
        if (Time::delta() > 0) object().setX(lerpClamped(feet().x, end, t));
        co_await nextFrame();
    }
}
