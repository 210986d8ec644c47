/*
 * Holds an enemy's waking, its single leap and its blows against the hero, for a derived class to
 * call when it sees fit. `bind` has to run first, because the other methods use the hero, animator
 * and colliders it finds. Waking and leaping are steps that the flags allow once; `fireEvent` is
 * left set for the derived class to take up.
 */
#include "gameplay/BaboonBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "gameplay/MonkeyController2D.h"
#include "ui/PlaySounds.h"

void BaboonBehaviour::describe(Type<BaboonBehaviour>& type) {
    type.field("IdleUdaranje", &BaboonBehaviour::IdleUdaranje)
        .field("patrol", &BaboonBehaviour::patrol)
        .field("jump", &BaboonBehaviour::jump)
        .field("fly", &BaboonBehaviour::fly)
        .field("run", &BaboonBehaviour::run)
        .field("runAndJump", &BaboonBehaviour::runAndJump)
        .field("animateInstantly", &BaboonBehaviour::animateInstantly)
        .field("distance", &BaboonBehaviour::distance)
        .field("bureRaketa", &BaboonBehaviour::bureRaketa)
        .field("oblak", &BaboonBehaviour::oblak);
}

void BaboonBehaviour::bind(const Object& body) {
    player = MonkeyController2D::Instance();
    anim = body.get<Animator>();
    parentRigidbody2D = body.tryGet<Rigidbody2D>();
    // The colliders come from this component's own object, not from `body`. They are appended, so
    // a second call would list them twice.
    for (Collider2D* collider : object().getAll<Collider2D>()) colliders.emplace_back(collider);
}

// Negative inside the view: with the right edge at 20, an object at 30 gives 10 and one at 15
// gives -5.
float BaboonBehaviour::beyondView() const { return object().position().x - Camera::main().view().max.x; }

bool BaboonBehaviour::wakeIfNear() {
    if (!proveraJednom || !(animateInstantly || beyondView() < distance)) return false;
    proveraJednom = false;
    anim->setEnabled(true);
    fireEvent = true;
    return true;
}

void BaboonBehaviour::takeOff() {
    anim->play("Jump");
    anim->setBool("Land", false);
    // `touchDown` clears `jumpNow`, but `skocioOdmah` stays set, which tells an enemy that has
    // landed from one that has yet to leap.
    jumpNow = skocioOdmah = true;
}

bool BaboonBehaviour::touchDown(const Collider2D& ground) {
    if (!runAndJump || !jumpNow || !ground.hasTag("Footer")) return false;
    jumpNow = false;
    anim->setBool("Land", true);
    anim->play("Running");
    return true;
}

bool BaboonBehaviour::onGround() const { return anim->getBool("Land"); }

void BaboonBehaviour::setKinematic(bool kinematic) {
    // The body is optional, so this does nothing for an enemy without one.
    if (parentRigidbody2D) parentRigidbody2D->setKinematic(kinematic);
}

void BaboonBehaviour::setBodyColliders(bool on) {
    for (const auto& collider : colliders) collider->setEnabled(on);
}

bool BaboonBehaviour::isLiveHero(const Collider2D& other) const {
    return other.hasTag("Monkey") && !player->isOutOfPlay();
}

void BaboonBehaviour::killHero() {
    playSound(PlaySounds::Play_SmashBaboon);
    oblak->play();
    player->body().setVelocity({0, 0});
    player->killed = true;
    // The hero's state picks the reaction: one for a running hero, the other for every other
    // state.
    if (player->state == MonkeyController2D::State::running)
        player->majmunUtepan();
    else
        player->majmunUtepanULetu();
}

void BaboonBehaviour::flingHero(float force) {
    // Setting the velocity first discards any fall or climb, so the push does not depend on how
    // the hero arrived.
    player->body().setVelocity({player->maxSpeedX, 0});
    player->body().addForce({0, force});
}

void BaboonBehaviour::endHeroGlide() {
    player->body().setDrag(0);
    player->canGlide = false;
}

void BaboonBehaviour::playHeroJump() { player->animator->play(MonkeyController2D::jump_State); }
