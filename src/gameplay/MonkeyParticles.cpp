/*
 * Gives each clip event its own method, which fires one emitter. Events that need a set number of
 * particles use emit, the others start the emitter's own playback with play. StartClimbing is the
 * exception: it reaches the hero by tag and sends him a message.
 */
#include "gameplay/MonkeyParticles.h"

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"

namespace {

constexpr int smallBurst = 25, largeBurst = 100;

}  // namespace

void MonkeyParticles::describe(Type<MonkeyParticles>& type) {
    using Self = MonkeyParticles;
    // The emitters are filled in under these names, so a renamed member should keep its string.
    type.field("doubleJump", &Self::doubleJump)
        .field("doubleJumpEffect", &Self::doubleJumpEffect)
        .field("blast", &Self::blast)
        .field("death", &Self::death)
        .field("deathDrag", &Self::deathDrag)
        .field("hitBlast", &Self::hitBlast)
        .field("hitSmoke", &Self::hitSmoke)
        .field("grabDust", &Self::grabDust);
    // Clip events find the methods by these strings, and a changed string would leave its event
    // without a receiver.
    type.method("particleDoubleJump", &Self::particleDoubleJump)
        .method("particleDoubleJumpEffect", &Self::particleDoubleJumpEffect)
        .method("particleBlast", &Self::particleBlast)
        .method("particleDeath", &Self::particleDeath)
        .method("particleDeathDrag", &Self::particleDeathDrag)
        .method("particleHitBlast", &Self::particleHitBlast)
        .method("particleHitSmoke", &Self::particleHitSmoke)
        .method("particleGrabDust", &Self::particleGrabDust)
        .method("StartClimbing", &Self::StartClimbing);
}

void MonkeyParticles::particleDoubleJump() { doubleJump->emit(smallBurst); }
void MonkeyParticles::particleDoubleJumpEffect() { doubleJumpEffect->emit(1); }
void MonkeyParticles::particleBlast() { blast->emit(1); }
void MonkeyParticles::particleDeath() { death->emit(largeBurst); }
void MonkeyParticles::particleDeathDrag() { deathDrag->play(); }
void MonkeyParticles::particleHitBlast() { hitBlast->emit(largeBurst); }
void MonkeyParticles::particleHitSmoke() { hitSmoke->play(); }
void MonkeyParticles::particleGrabDust() { grabDust->play(); }
// The tag is looked up at each event, so no reference to the hero is kept here.
void MonkeyParticles::StartClimbing() { taggedObject("Monkey").send("climb"); }
