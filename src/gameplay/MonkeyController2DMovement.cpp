/*
 * Moves the hero once per physics step. Contacts are examined first, since they may change the
 * state that then selects the movement. The small methods below end parts of a flight, and
 * endFlight combines them for landing, clinging, dying and grabbing a liana.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/MonkeyController2D.h"
#include "ui/PlaySounds.h"

namespace {

constexpr float danceFallSpeed = 30;

}  // namespace

void MonkeyController2D::onPhysicsStep() {
    followLastingContacts();
    if (collider().isTrigger()) turnSolidAgain();

    switch (state) {
        case State::wasted: measureDistance = false; break;
        case State::saZidaNaZid: moveBetweenWalls(maxSpeedX); break;
        case State::jumped: moveInAir(); break;
        case State::running: runOn(); break;
        case State::completed:
            if (dancing) {
                proveraGround = 0;
                // He dances on the spot, but is pulled down first if he has no floor yet.
                body().setVelocity({0, grounded || onFloor ? 0 : -danceFallSpeed});
            } else {
                pushForward();
            }
            break;
        default: break;
    }
    // Stored last, so that collisions before the next step are judged by how he moved before them.
    wasRising = body().velocity().y > 0;
}

void MonkeyController2D::moveInAir() {
    if (jumpHolding) boostJump(maxSpeedX);
    swoopIfAsked();
    doubleJumpIfAsked();
    if (powerfullImpact)
        soundGlide();
    else if (jumpControlled)
        hasJumped = mozeDaSkociOpet = true;
}

void MonkeyController2D::endHeldJump() { jumpControlled = jumpHolding = false; }

void MonkeyController2D::soundGlide() {
    // Called again and again during a glide, so it must not restart a sound that is still playing.
    if (!PlaySounds::isPlaying(PlaySounds::Glide_NEW)) playSound(PlaySounds::Play_Glide);
}

void MonkeyController2D::endGlide() {
    canGlide = false;
    PlaySounds::Stop_Glide();
    if (trail->time > 0) start(nestaniTrail(trail));
}

// Clears powerfullImpact and pending requests too; a caller that needs them has to read them
// first.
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
