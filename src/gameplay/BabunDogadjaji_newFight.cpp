/*
 * Settles what a contact between the hero and this enemy leads to, and carries it out. A live
 * hero's touch on body or head ends in meetHero, which chooses between telling the stomp zone to
 * destroy the enemy and Interakcija, where the hero's protection decides who falls. Each kill goes
 * through die, which freezes the enemy, and then destroyBabun, which counts and pays. The flags
 * impact and dead carry state between these calls: the first holds back the bounce, the second
 * stops killBaboonStuff from running on a dead enemy.
 */
#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/BabunDogadjaji_new.h"
#include "gameplay/KillTheBaboon.h"
#include "gameplay/MonkeyController2D.h"
#include "gameplay/RunRewards.h"
#include "ui/PlaySounds.h"

namespace {

using HeroState = MonkeyController2D::State;

constexpr float slamForce = -2500;
constexpr float fallSeconds = 1, airStrikeSeconds = 0.35f;

struct Reward {
    int points, coins;
};

// The first match wins, so the order matters for an enemy with several flags: with both koplje and
// run set it is worth 70 points and 6 coins, not 4. With no flag set it is worth the same as a
// patrolling one.
Reward rewardFor(const BabunDogadjaji_new& enemy) {
    if (enemy.fly) return {60, 4};
    if (enemy.koplje || enemy.boomerang) return {70, 6};
    if (enemy.jump) return {50, 4};
    if (enemy.patrol) return {40, 3};
    if (enemy.run) return {70, 4};
    if (enemy.runAndJump) return {80, 5};
    return {40, 3};
}

}  // namespace

void BabunDogadjaji_new::onCollisionEnter(const Collision2D& collision) { touch(collision.other); }

void BabunDogadjaji_new::onTriggerEnter(Collider2D& other) {
    if (other.name() != "Impact") return touch(other);
    // Set before the stomp zone is told, because killBaboonStuff reads the flag to leave out the
    // bounce.
    impact = true;
    reqHeight->DestoyEnemy();
}

void BabunDogadjaji_new::touch(Collider2D& other) {
    if (!touchDown(other) && isLiveHero(other)) meetHero(other);
}

void BabunDogadjaji_new::touchHead(const Collider2D& hero) {
    if (isLiveHero(hero))
        meetHero(hero);
    else
        reqHeight->DestoyEnemy();
}

// Which of the two the hero's outline reaches in a step, or whether both, is a matter of where the step falls, so how
// he comes decides: running, or rising with his feet below the enemy's shoulders, he goes into its body; coming down
// with his head above them, he comes down on its head, whatever else of it he touches.
void BabunDogadjaji_new::meetHero(const Collider2D& hero) {
    // A hard landing ends the swoop before a touch in its own step comes: the blast wins, as it does a step later.
    if (caughtInBlast()) {
        impact = true;
        return reqHeight->DestoyEnemy();
    }
    // The lower edge of the stomp zone's box serves as the shoulders. With it at 5, a hero whose
    // outline spans 4 to 6 is overhead while falling, since 6 > 5, but not while rising, since 4
    // is below it.
    const float shoulders = reqHeight->get<BoxCollider2D>().bounds().min.y;
    const Rect reach = hero.bounds();
    const bool overHead = player->state != HeroState::running &&
                          (player->body().velocity().y < 0 ? reach.max.y > shoulders : reach.min.y > shoulders);
    if (overHead)
        reqHeight->DestoyEnemy();
    else
        Interakcija();
}

// A null blast means not caught. Bounding boxes are compared, and one overlapping collider is
// enough.
bool BabunDogadjaji_new::caughtInBlast() const {
    const Collider2D* blast = player->landingBlast();
    return blast &&
           std::ranges::any_of(colliders, [&](const auto& body) { return body->bounds().overlaps(blast->bounds()); });
}

void BabunDogadjaji_new::Interakcija() {
    // The patrol and the flight end even when an unprotected hero is already killed and nothing
    // else happens.
    patrolinjo = flyinjo = false;
    if (player->activeShield || player->invincible || player->powerfullImpact)
        yieldToProtectedHero();
    else if (!player->killed)
        strike();
}

void BabunDogadjaji_new::yieldToProtectedHero() {
    die(onGround());
    const bool running = player->state == HeroState::running;
    // A shielded, sliding or running hero is flung with 0, any other with bounceForce.
    flingHero(player->activeShield || player->isSliding || running ? 0 : bounceForce);
    if (player->activeShield) {
        player->loseShield();
        if (!running) {
            endHeroGlide();
            playHeroJump();
        }
    }
    start(destroyBabun());
}

void BabunDogadjaji_new::strike() {
    if (std::exchange(run, false)) runTurnedOff = true;
    reqHeight->turnOffColliders();
    setBodyColliders(false);
    if (onGround()) {
        anim->play(strike_state);
        stopMoving();
        // With the colliders off, a dynamic body would sink through the ground.
        setKinematic(true);
        maxSpeedX = 0;
    } else {
        // In the air the colliders are off for just 0.35 seconds. die cancels this call, so that a
        // dead enemy does not get them back.
        invoke("UkljuciCollidereOpet", airStrikeSeconds);
    }
    killHero();
}

void BabunDogadjaji_new::killBaboonStuff() {
    // Cleared before the check of dead, so that a late blast on a dead enemy cannot take the
    // bounce from a later kill.
    const bool byImpact = std::exchange(impact, false);
    if (dead) return;
    if (player->powerfullImpact) player->cancelPowerfullImpact();
    // An enemy with runAndJump gets the falling death even on the ground.
    die(onGround() && !runAndJump);
    if (!byImpact) start(bounceHero());
    endHeroGlide();
    start(destroyBabun());
}

void BabunDogadjaji_new::die(bool standing) {
    dead = true;
    stopMoving();
    setKinematic(true);
    reqHeight->turnOffColliders();
    setBodyColliders(false);
    cancelInvoke("UkljuciCollidereOpet");
    anim->applyRootMotion = true;
    anim->play(standing ? death_state : deathJump_state);
    if (!standing) invoke("UgasiBabunaPoslePada", fallSeconds);
    oblak->play();
}

void BabunDogadjaji_new::UgasiBabunaPoslePada() {
    oblak->play();
    setShown(false);
    if (fly) bureRaketa->setActive(false);
}

Routine BabunDogadjaji_new::bounceHero() {
    co_await nextPhysicsStep();
    // Checked after the wait, because the hero may have been wasted during that step. A hero who
    // slides while running gets no push at all.
    if (player->state == HeroState::wasted) co_return;
    if (!player->isSliding) {
        flingHero(bounceForce);
        playHeroJump();
    } else if (player->state != HeroState::running) {
        flingHero(slamForce);
    }
}

void BabunDogadjaji_new::countKill() const {
    using namespace RunRewards;
    count(isGorilla ? gorillas : baboons);
    // At most one special count is added, flight before weapon. A baboon with koplje but no
    // boomerang counts as a plain baboon.
    if (fly)
        count(isGorilla ? flyingGorillas : flyingBaboons);
    else if (isGorilla ? koplje : boomerang)
        count(isGorilla ? spearGorillas : boomerangBaboons);
}

Routine BabunDogadjaji_new::destroyBabun() {
    countKill();
    if (koplje) Koplje->get<Collider2D>().setEnabled(false);
    if (boomerang) Boomerang->setActive(false);
    if (fly || run) showShadow(false);
    playSound(PlaySounds::Play_SmashBaboon);

    const Reward reward = rewardFor(*this);
    // The label stays where the enemy died while the body falls away.
    const Ref<Object> label = body().up().findBelow("+3CoinsHolder");
    // Read before the label changes parents, since a local position is relative to the parent.
    const Vec3 home = label->localPosition();
    label->setParent(&body().up());
    RunRewards::showLabel(*label, reward.coins);
    RunRewards::addCoins(reward.coins);
    RunRewards::addPoints(reward.points);

    // Everything is paid by now; the rest only puts the label back under the body.
    co_await wait(rewardSeconds);
    label->setParent(&body());
    label->setLocalPosition(home);
}
