/*
 * Sets the boss's body and animation during the chase by whether the hero is killed. The physics
 * step holds the body over a fallen hero and frees it once he is up, while the late update picks
 * the matching clip. Until BossScript reports a chase, both do nothing.
 */
#include "gameplay/BossPursuit.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "gameplay/BossScript.h"
#include "gameplay/MonkeyController2D.h"

namespace {

bool heroIsDown() { return MonkeyController2D::Instance()->killed; }

}  // namespace

void BossPursuit::describe(Type<BossPursuit>& type) { type.method("shakeGround", &BossPursuit::shakeGround); }

// After BossScript's push of the step, which a body that is not dynamic drops.
void BossPursuit::onPhysicsStep() {
    if (!get<BossScript>().isChasing()) return;
    get<Rigidbody2D>().setKind(heroIsDown() ? Rigidbody2D::Kind::Kinematic : Rigidbody2D::Kind::Dynamic);
}

void BossPursuit::onLateUpdate() {
    if (!get<BossScript>().isChasing()) return;
    auto& model = get<Animator>("Boss 1");
    const char* clip = heroIsDown() ? "Gloat" : "Run";
    // Played only on a change, so a running clip is not started over each frame.
    if (!model.isIn(clip)) model.play(clip);
}

void BossPursuit::shakeGround() { Camera::main().get<Animator>().restart("CameraShakeTrasGround"); }
