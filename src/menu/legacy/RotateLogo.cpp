/*
 * Plays the logo's sound shortly after the start and its spin on the first trigger contact.
 */
#include "menu/legacy/RotateLogo.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"

namespace {

constexpr float soundDelay = 0.15f;

}  // namespace

void RotateLogo::describe(Type<RotateLogo>& type) {
    type.method("PlaySound", &RotateLogo::PlaySound).method("AnimationDone", &RotateLogo::AnimationDone);
}

void RotateLogo::onStart() { invoke("PlaySound", soundDelay); }

void RotateLogo::PlaySound() { object().child(0).get<AudioSource>().play(); }

void RotateLogo::onTriggerEnter(Collider2D& /*other*/) {
    // Switching the trigger off first keeps later contacts from restarting the spin.
    get<Collider2D>().setEnabled(false);
    get<Animator>().play("RotateLogo_v2");
}
