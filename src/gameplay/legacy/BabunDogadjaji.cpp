/*
 * Drives a baboon on top of the shared BaboonBehaviour. A wake-up raises `fireEvent`, which
 * onUpdate turns into one starting behaviour, while onPhysicsStep keeps runners moving. Collisions
 * and triggers with a live hero meet in Interakcija, where his shield decides who dies. A dead
 * baboon pays its reward at once and, if respawning is allowed, is put back where it started.
 */
#include "gameplay/legacy/BabunDogadjaji.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Type.h"
#include "engine/text/TextMesh.h"
#include "gameplay/Manage.h"
#include "gameplay/MonkeyController2D.h"
#include "ui/PlaySounds.h"

namespace {

constexpr float runSpeed = 15, runForce = 3500;
/// A run-and-jump enemy jumps this far inside the view.
constexpr float leapDepth = 7.5f;
constexpr int rewardCoins = 3, shieldSpent = -3;

}  // namespace

void BabunDogadjaji::describe(Type<BabunDogadjaji>& type) {
    type.base<BaboonBehaviour>().method("killBaboonStuff", &BabunDogadjaji::killBaboonStuff);
}

void BabunDogadjaji::onAwake() {
    bind(object());
    reqHeight = get<Collider2D>("BabunHeight");
    // Found now, since a landing moves the body up the tree.
    rewardLabel = object().up(2).get<Animator>("+3CoinsHolder");
    maxSpeedX = runSpeed;
    anim->setEnabled(false);
}

void BabunDogadjaji::onStart() {
    anim->setBool("Land", true);
    playIdle();
    // destroyBabun returns the baboon to this local position.
    baboonLocPos = object().localPosition();
}

void BabunDogadjaji::playIdle() { anim->play(IdleUdaranje ? idle_udaranje_state : idle_state); }

void BabunDogadjaji::onUpdate() {
    if (runAndJump && !skocioOdmah && beyondView() < -leapDepth) takeOff();
    wakeIfNear();
    // Taken and cleared in one go, so that one event starts the behaviour once.
    if (std::exchange(fireEvent, false)) startBehaviour();
}

void BabunDogadjaji::startBehaviour() {
    if (patrol) {
        anim->play("Walking_left");
    } else if (run || (runAndJump && !jump && !fly)) {
        anim->play("Running");
        setKinematic(false);
    } else if (jump) {
        setKinematic(true);
        anim->play("Jump");
    } else if (fly) {
        bureRaketa->setActive(true);
        anim->setBool("Land", false);
        setKinematic(true);
        anim->play("Fly");
    }
}

void BabunDogadjaji::onPhysicsStep() {
    if (!run && !runAndJump) return;
    Rigidbody2D& body = *parentRigidbody2D;
    body.addForce({-runForce, 0});
    // The force is added each step, so this cap sets the running speed; a cap of 0 halts the
    // baboon.
    if (std::abs(body.velocity().x) > maxSpeedX) body.setVelocity({-maxSpeedX, body.velocity().y});
}

void BabunDogadjaji::onCollisionEnter(const Collision2D& collision) {
    if (touchDown(collision.other))
        object().setParent(&object().up(2));
    else
        onTriggerEnter(collision.other);
}

void BabunDogadjaji::onTriggerEnter(Collider2D& other) {
    if (isLiveHero(other)) Interakcija();
}

void BabunDogadjaji::Interakcija() {
    if (player->activeShield) {
        reqHeight->setEnabled(false);
        // Both sets of colliders go off before the death, so that the same contact does not count
        // again; destroyBabun switches them back on.
        setBodyColliders(false);
        die();
        player->activeShield = false;
        sceneObject("_GameManager").send("ApplyPowerUp", shieldSpent);
        // A running hero is flung with 0 and keeps running; otherwise he bounces off as from a
        // stomp.
        if (player->state == MonkeyController2D::State::running)
            flingHero(0);
        else
            bounceHero();
    } else if (!player->killed) {
        // `runAndJump` stays set, so clearing `run` alone would leave onPhysicsStep pushing; the
        // zero cap covers that case.
        maxSpeedX = 0;
        run = false;
        setKinematic(true);
        if (onGround()) anim->play(strike_state);
        killHero();
    }
}

// Kills without looking at the hero's shield or state, and bounces him in any case.
void BabunDogadjaji::killBaboonStuff() {
    die();
    bounceHero();
}

void BabunDogadjaji::die() {
    setKinematic(true);
    playSound(PlaySounds::Play_SmashBaboon);
    anim->applyRootMotion = true;
    anim->play(death_state);
    if (!onGround()) jump = false;
    oblak->play();
    start(destroyBabun());
}

void BabunDogadjaji::bounceHero() {
    flingHero(bounceForce);
    endHeroGlide();
    playHeroJump();
}

Routine BabunDogadjaji::destroyBabun() {
    rewardLabel->restart("FadeOutCoins");
    // Paid before the wait, so the coins count even if the baboon does not come back: 10 become 13
    // at the moment of death.
    Manage::coinsCollected += rewardCoins;
    sceneObject("CoinsGamePlayText").get<TextMesh>().setText(std::to_string(Manage::coinsCollected));

    co_await wait(rewardSeconds);
    // Without respawning the routine ends here, and the colliders stay as the death left them.
    if (!MonkeyController2D::canRespawnThings) co_return;
    playIdle();
    setBodyColliders(true);
    reqHeight->setEnabled(true);
    object().setLocalPosition(baboonLocPos);
}
