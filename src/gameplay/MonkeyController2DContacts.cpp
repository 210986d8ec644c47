/*
 * Turns the hero's contacts and triggers into changes of state. A new contact comes in through
 * onCollisionEnter, while followLastingContacts looks again at those that last; both lead to
 * reachFloor, clingToWall or landAtFinish, which tidy up the flight and choose the clips. Triggers
 * go first to collect and then by tag to the finish, platforms, enemies or lianas. Both collision
 * paths rely on state, inAir, jump and proveraGround, so a change to one of those tests concerns
 * the other path too.
 */
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/DestroySpearGorilla.h"
#include "gameplay/LianaAnimationEvent.h"
#include "gameplay/Manage.h"
#include "gameplay/MonkeyController2D.h"
#include "gameplay/RunWithSpeed.h"
#include "ui/PlaySounds.h"

namespace {

constexpr std::string_view plainWallTag = "WallHit";

/// The upward part of a normal: of a slope to run on, and of a rim that a falling hero can still come to rest on.
constexpr float floorNormal = 0.7f, rimNormal = 0.2f;
/// Faster than this away from a surface, the hero is leaving it.
constexpr float partingSpeed = 1;
// In order: how long the landing blast stays active, how long an enemy's collider stays off after
// it broke the shield, and how long a liana carries the hero before it throws him.
constexpr float impactSeconds = 0.25f, enemyPassSeconds = 1, lianaSeconds = 0.6f;
constexpr float lianaFollow = 0.25f;

// The absolute value leaves out ceilings as well as floors: a normal of (0, -1) is no side.
bool isSide(const Collision2D& collision) { return std::abs(collision.normal.y) < floorNormal; }

}  // namespace

// A bounce wall is a floor only on its flat top. Ground and plain walls are more lenient to a hero
// who was not rising: a normal with y 0.5 carries him when he falls, but not on his way up.
// wasRising dates from the end of the last physics step.
bool MonkeyController2D::isFloor(const Collision2D& collision) const {
    const Collider2D& other = collision.other;
    if (other.hasTag(bounceWallTag)) return collision.normal.y >= floorNormal;
    return (other.hasTag(groundTag) || other.hasTag(plainWallTag)) &&
           collision.normal.y >= (wasRising ? floorNormal : rimNormal);
}

void MonkeyController2D::onCollisionEnter(const Collision2D& collision) {
    const Collider2D& other = collision.other;
    // A finished hero comes to rest on whatever he touches first, so this goes before the tests of
    // tag and normal.
    if (state == State::completed && inAir) {
        landAtFinish();
    } else if (isFloor(collision)) {
        // At the foot of a wall the feet touch the floor again and again, and he is still on the wall.
        if (state != State::saZidaNaZid || !(jump || leansOnWall() || leaves(collision))) reachFloor();
    } else if (other.hasTag(bounceWallTag)) {
        // The underside of a bounce wall gives nothing to cling to, but still counts as a wall
        // hit.
        if (isSide(collision)) clingToWall();
        wallHitGlide = true;
    } else if (other.hasTag("Enemy")) {
        touchEnemy(other.object(), false);
    } else if (other.hasTag(plainWallTag)) {
        wallHitGlide = true;
    }
}

void MonkeyController2D::onCollisionExit(const Collision2D& collision) {
    const Collider2D& other = collision.other;
    if (other.hasTag(groundTag) && state == State::running) checkForEdge();
    if (other.hasTag(bounceWallTag) || other.hasTag(plainWallTag)) wallHitGlide = false;
    // Leaving the wall ends the slide, so its drag must go too, or he would fall as slowly as he
    // slid.
    if (other.hasTag(bounceWallTag) && (state == State::saZidaNaZid || state == State::jumped)) {
        klizanje->stop();
        body().setDrag(0);
        animator->play(fall_State);
        animator->setBool("Landing", false);
    }
}

// A contact begins only once. A hero who jumps along a cliff and comes down at its foot never lost touch with the
// ground, and one who slides down a bounce wall to the floor still leans on the wall: both would wait for ever.
void MonkeyController2D::followLastingContacts() {
    // Rebuilt from all contacts in every step; the death routines and the dance read it as well.
    onFloor = false;
    const std::vector<Collision2D> touching = contacts();
    // A surface he is just leaving does not count, or the ground would catch him again right after
    // take-off.
    for (const Collision2D& contact : touching) onFloor = onFloor || (!leaves(contact) && isFloor(contact));
    const bool atWall = leansOnWall(touching);

    if (state == State::completed) {
        if (inAir && onFloor) landAtFinish();
    } else if (atWall && (state == State::running || state == State::jumped)) {
        clingToWall();
    } else if (state == State::running) {
        if (!onFloor) checkForEdge();
    } else if (onFloor && proveraGround == 0 && !(state == State::saZidaNaZid && (atWall || jump))) {
        // A lasting contact lands him only when proveraGround is 0, whereas a new one may do so
        // from earliestLanding down. On a wall, he must have stopped leaning on it and have no
        // jump pending.
        reachFloor();
    }
}

// Speed along the normal: with normal (0, 1), velocity (10, 5) gives 5 and he is leaving, while
// (10, 0) gives 0 and he stays.
bool MonkeyController2D::leaves(const Collision2D& contact) const {
    return glm::dot(body().velocity(), contact.normal) > partingSpeed;
}

// While the hero's own collider is a trigger, groundGuard supplies the contacts instead.
std::vector<Collision2D> MonkeyController2D::contacts() const {
    return (collider().isTrigger() ? *groundGuard : collider()).collisions();
}

bool MonkeyController2D::leansOnWall() const { return leansOnWall(contacts()); }

// The last test asks whether he pushes into the wall. With a positive moveForce, a wall ahead has
// normal.x -1 and counts; one behind him has +1 and does not.
bool MonkeyController2D::leansOnWall(const std::vector<Collision2D>& touching) const {
    return std::ranges::any_of(touching, [this](const Collision2D& contact) {
        return !leaves(contact) && contact.other.hasTag(bounceWallTag) && isSide(contact) &&
               contact.normal.x * moveForce < 0;
    });
}

// The state decides what a floor means, and states without a branch ignore it. AfterFallDown
// clears utepanULetu, so the bounce that follows a deadly fall does not start it again.
void MonkeyController2D::reachFloor() {
    stopLoweringCamera();
    if (state == State::saZidaNaZid) {
        backToRunning();
        animator->play(run_State);
    } else if (state == State::jumped) {
        oblak->play();
        // A contact that comes too early leaves him in the jump; followLastingContacts lands him
        // later if it lasts.
        if (proveraGround <= earliestLanding) land();
    } else if (state == State::wasted && utepanULetu) {
        endPowerUps();
        start(AfterFallDown(), deathRoutines);
    }
}

void MonkeyController2D::land() {
    // Must be read before backToRunning, whose endFlight clears it.
    if (powerfullImpact) {
        showImpact();
        Application::vibrate();
        playSound(PlaySounds::Play_Landing_Strong);
    } else {
        playSound(PlaySounds::Play_Landing);
    }
    // The next liana begins with the unmirrored clip again.
    lijana = false;
    grounded = true;
    backToRunning();
    // A liana sets this speed to 0, and so it has to be restored for the next jump.
    jumpSpeedX = startJumpSpeedX;
    animator->setBool("Landing", true);
    // No way leads from the wall slide to the landing.
    if (animator->isIn(slide_State)) animator->play(run_State);
}

void MonkeyController2D::backToRunning() {
    state = State::running;
    endFlight();
    faceRight();
    inAir = hasJumped = mozeDaSkociOpet = false;
    // Forgets where the press began, so that a pointer still held cannot turn into a swipe down.
    startY = 0;
    animator->setBool("Jump", false);
    animator->setBool("DoubleJump", false);
    playSound(PlaySounds::Play_Run);
}

void MonkeyController2D::landAtFinish() {
    if (powerfullImpact) {
        showImpact();
        animator->play("Landing");
    } else {
        animator->setBool("Landing", true);
        grounded = true;
        oblak->play();
    }
    // Both collision paths test inAir, so clearing it keeps the finish from starting twice.
    inAir = false;
    finishOnGround();
}

void MonkeyController2D::showImpact() {
    at("Impact").setActive(true);
    invoke("DisableImpact", impactSeconds);
    cancelPowerfullImpact();
    Camera::main().get<Animator>().play("CameraShakeTrasGround");
    izrazitiPad->play();
}

void MonkeyController2D::DisableImpact() { at("Impact").setActive(false); }

// Null except during the short time for which showImpact keeps the blast active.
Collider2D* MonkeyController2D::landingBlast() const {
    Object& blast = at("Impact");
    return blast.active() ? &blast.get<Collider2D>() : nullptr;
}

// A lost contact alone is no edge, for other ground may still lie under him.
void MonkeyController2D::checkForEdge() {
    if (!hasGroundToRunOn()) fallOffEdge(isAboveDeepDrop());
}

void MonkeyController2D::clingToWall() {
    if (isOutOfPlay() || state == State::preNegoDaSeOdbije) return;
    endFlight();
    stopLoweringCamera();
    slideOnWall();
}

void MonkeyController2D::onTriggerEnter(Collider2D& other) {
    // Goes by the item's name, not its tag, and does nothing for names it does not know.
    collect(other);
    if (other.hasTag("Finish")) {
        // Switched off first, so that the finish line counts once.
        other.setEnabled(false);
        Finish();
    } else if (other.hasTag(groundTag) && platforms.has(other.object().layer())) {
        // The hero passes through a platform as a trigger and turns solid only when he comes down
        // on it; onTriggerExit covers the case where he has left it behind.
        if (comesDownOn(other.object())) collider().setTrigger(false);
    } else if (other.hasTag("Enemy")) {
        touchEnemy(other.object(), true);
    } else if (other.hasTag("0_Plan")) {
        other.get<RunWithSpeed>().setEnabled(true);
    } else if (other.hasTag("SaZidaNaZid")) {
        passWallMarker();
    } else if (other.hasTag("Lijana")) {
        grabLiana(other);
    }
}

void MonkeyController2D::onTriggerExit(Collider2D& other) {
    if (!other.hasTag(groundTag) || !platforms.has(other.object().layer())) return;
    if (isClearOf(other.object())) collider().setTrigger(false);
}

void MonkeyController2D::grabLiana(Collider2D& liana) {
    if (isOutOfPlay()) return;
    const Ref<Object> target = liana.get<LianaAnimationEvent>().lijanaTarget;
    state = State::lijana;
    endFlight();
    faceRight();
    stopLoweringCamera();
    setDust(false);
    animator->setBool("LianaLetGo", false);
    // Successive lianas alternate between the two clips until he lands.
    animator->play(lijana ? "Lijana_mirror" : lijana_State);
    lijana = !lijana;

    liana.setEnabled(false);
    mushroomJumped = false;
    // From here the routine moves him, not physics. letGo gives back the body and both speeds.
    body().setKinematic(true);
    maxSpeedX = jumpSpeedX = 0;
    // If he has let go before this fires, OtkaciMajmuna sees the changed state and does nothing.
    invoke("OtkaciMajmuna", lianaSeconds);
    Component::stop(lianaRoutine);
    start(pratiLijanaTarget(target, lianaFollow), lianaRoutine);
    liana.object().child(0).get<Animator>().play("Glide_liana");
}

void MonkeyController2D::touchEnemy(Object& enemy, bool byTrigger) {
    if (activeShield) {
        // Only one enemy is remembered. The former one gets its collider back before it is
        // forgotten, and its timer is cancelled: after a second touch 0.4 seconds later, the old
        // timer would restore the new enemy 0.6 seconds in instead of after a full second.
        EnableColliderBackOnEnemy();
        cancelInvoke("EnableColliderBackOnEnemy");
        enemyCollider = enemy.get<Collider2D>();
        enemyCollider->setEnabled(false);
        invoke("EnableColliderBackOnEnemy", enemyPassSeconds);
        loseShield();
        if (byTrigger && enemy.name() == "Koplje") enemy.get<DestroySpearGorilla>().DestroyGorilla();
        return;
    }
    if (killed || invincible || isOutOfPlay()) return;

    const bool plant = contains(enemy.name(), "Biljka");
    playSound(plant ? PlaySounds::Play_BiljkaUgriz : PlaySounds::Play_Siljci);
    get<ParticleSystem>("Particles/OblakKill").play();
    // Death on the ground stops him where he is; any other state takes the thrown death in the
    // air.
    if (state == State::running) {
        body().setVelocity(Vec2(0));
        oblak->play();
        majmunUtepan();
    } else {
        majmunUtepanULetu();
    }
    if (plant) enemy.get<Animator>("Biljka_mesozder").play("Attack");
}

void MonkeyController2D::loseShield() {
    activeShield = false;
    playSound(PlaySounds::Play_LooseShield);
    get<ParticleSystem>("Particles/ShieldDestroyParticle").play();
    // A negative code ends the power-up that the positive one began in collectPowerUp.
    manage->send("ApplyPowerUp", -Manage::Shield);
}

void MonkeyController2D::EnableColliderBackOnEnemy() {
    if (enemyCollider) enemyCollider->setEnabled(true);
    enemyCollider = nullptr;
}
