#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/MonkeyController2D.h"
#include "ui/PlaySounds.h"

namespace {

constexpr float boostDecay = 0.085f;
constexpr float swoopForce = 4500, wallJumpForce = 2500, doubleJumpForwardForce = 2000;
constexpr float danceFallSpeed = 30;
constexpr int doubleJumpPuffs = 25;

}  // namespace

void MonkeyController2D::onPhysicsStep() {
    followLastingContacts();
    if (collider().isTrigger()) turnSolidAgain();

    switch (state) {
        case State::wasted: measureDistance = false; break;
        case State::saZidaNaZid: moveBetweenWalls(); break;
        case State::jumped: moveInAir(); break;
        case State::running:
            if (!PlaySounds::isPlaying(PlaySounds::Run)) playSound(PlaySounds::Play_Run);
            pushForward();
            break;
        case State::completed:
            if (dancing) {
                proveraGround = 0;
                body().setVelocity({0, grounded || onFloor ? 0 : -danceFallSpeed});
            } else {
                pushForward();
            }
            break;
        default: break;
    }
    wasRising = body().velocity().y > 0;
}

void MonkeyController2D::pushForward() {
    if (stop) return;
    Rigidbody2D& rigidbody = body();
    const Vec2 velocity = rigidbody.velocity();
    // No more force than reaches the top speed: overshooting it every other step would make the run judder uphill.
    const float enough = (maxSpeedX - velocity.x) * rigidbody.mass() / Time::delta();
    if (std::abs(velocity.x) > maxSpeedX)
        rigidbody.setVelocity({maxSpeedX, velocity.y});
    else
        rigidbody.addForce({std::min(moveForce, enough), 0});
}

void MonkeyController2D::moveInAir() {
    Rigidbody2D& rigidbody = body();
    if (jumpHolding) {
        rigidbody.setVelocity({maxSpeedX, rigidbody.velocity().y + korakce});
        if (korakce > 0) korakce -= boostDecay;
    }
    if (std::exchange(swoosh, false)) {
        rigidbody.setVelocity({maxSpeedX, 0});
        rigidbody.addForce({maxSpeedX, -swoopForce});
    }
    if (std::exchange(doubleJump, false)) {
        dupliSkokOblaci->emit(doubleJumpPuffs);
        jumpSpeedX = startJumpSpeedX;
        rigidbody.setVelocity(Vec2(0));
        rigidbody.addForce({doubleJumpForwardForce, doubleJumpForce});
        hasJumped = false;
    }
    if (powerfullImpact)
        soundGlide();
    else if (jumpControlled)
        hasJumped = mozeDaSkociOpet = true;
}

void MonkeyController2D::moveBetweenWalls() {
    Rigidbody2D& rigidbody = body();
    if (std::exchange(jump, false)) {
        hasJumped = mozeDaSkociOpet = true;
        if (rigidbody.velocity().y < maxSpeedY) {
            rigidbody.setVelocity(Vec2(0));
            rigidbody.addForce({maxSpeedX, wallJumpForce});
        } else {
            rigidbody.setVelocity({maxSpeedX, maxSpeedY});
        }
    }
    rigidbody.setVelocity({jumpSpeedX, rigidbody.velocity().y});
}

void MonkeyController2D::turnRound() {
    jumpSpeedX = -jumpSpeedX;
    moveForce = -moveForce;
    maxSpeedX = -maxSpeedX;
    majmun->setLocalScale(majmun->localScale() * Vec3(1, 1, -1));
}

void MonkeyController2D::faceRight() {
    jumpSpeedX = std::abs(jumpSpeedX);
    moveForce = std::abs(moveForce);
    maxSpeedX = std::abs(maxSpeedX);
    majmun->setLocalScale(glm::abs(majmun->localScale()));
}

void MonkeyController2D::endHeldJump() { jumpControlled = jumpHolding = false; }

void MonkeyController2D::soundGlide() {
    if (!PlaySounds::isPlaying(PlaySounds::Glide_NEW)) playSound(PlaySounds::Play_Glide);
}

void MonkeyController2D::endGlide() {
    canGlide = false;
    PlaySounds::Stop_Glide();
    if (trail->time > 0) start(nestaniTrail());
}

void MonkeyController2D::endFlight() {
    endHeldJump();
    endGlide();
    cancelPowerfullImpact();
    body().setDrag(0);
    animator->setBool("Glide", false);
    klizanje->stop();
    jump = doubleJump = swoosh = isSliding = disableGlide = false;
}

void MonkeyController2D::cancelPowerfullImpact() {
    powerfullImpact = false;
    PlaySounds::Stop_Glide();
    zutiGlowSwooshVisoki->setActive(false);
}

void MonkeyController2D::setDust(bool on) {
    if (std::exchange(raisesDust, on) == on) return;
    for (const auto& emitter : {trava, runParticle}) on ? emitter->play() : emitter->stop();
}

Routine MonkeyController2D::nestaniTrail() {
    constexpr float rate = 5, end = 0.4f;
    for (float t = 0; t < end; t += rate * Time::delta()) {
        trail->time = lerpClamped(trail->time, 0, t);
        co_await nextFrame();
    }
    trail->time = 0;
}
