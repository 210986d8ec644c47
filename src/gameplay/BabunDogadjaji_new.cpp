/*
 * Takes one enemy through waiting, waking, moving and being put away for reuse. `onAwake` gathers
 * its parts and puts it away; `ResetujBabuna` brings it back to its first place, ready to wake.
 * `onUpdate` then waits for the camera and lets `startBehaviour` choose by the enemy's kind, while
 * `onPhysicsStep` does the moving for patrols, runners and flyers. Once the view has left the
 * enemy behind, `onUpdate` puts it away again.
 */
#include "gameplay/BabunDogadjaji_new.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"
#include "gameplay/KillTheBaboon.h"

namespace {

constexpr float patrolSeconds = 2.65f, flightSeconds = 1.5f;
constexpr float patrolSpeed = 5, uphillSpeed = 6.25f, downhillSpeed = 3.75f, flightSpeed = 3;
/// A vertical speed above this means a slope.
constexpr float slopeSpeed = 2;
/// A run-and-jump enemy jumps this far inside the view, and keeps these shares of its speed.
constexpr float leapDepth = 30, leapSpeedY = 43, takeOffShare = 0.7f, inFlightShare = 0.45f;
constexpr float leftBehindMargin = 5;
// Both ends share an x, so the ray runs straight down. It starts one unit above the object's
// position, so a floor level with that position is still crossed.
constexpr Vec2 shadowRayFrom{0.8f, 1}, shadowRayTo{0.8f, -35.5f};
constexpr float leapShadowLift = 0.3f;

}  // namespace

void BabunDogadjaji_new::describe(Type<BabunDogadjaji_new>& type) {
    using Self = BabunDogadjaji_new;
    type.base<BaboonBehaviour>()
        .field("senka", &Self::senka)
        .field("Koplje", &Self::Koplje)
        .field("Boomerang", &Self::Boomerang)
        .field("koplje", &Self::koplje)
        .field("udaranjePoGrudi", &Self::udaranjePoGrudi)
        .field("boomerang", &Self::boomerang)
        .method("ResetujBabuna", &Self::ResetujBabuna)
        .method("UgasiBabunaPoslePada", &Self::UgasiBabunaPoslePada)
        .method("UkljuciCollidereOpet", &Self::UkljuciCollidereOpet)
        .method("ObrniSe", &Self::ObrniSe)
        .method("ObrniSeVertikalno", &Self::ObrniSeVertikalno)
        .method("OdvaliJump", &Self::OdvaliJump);
    for (const char* event : {"SobaliJump", "resetujKontroluZaBrzinu", "Patrol"})
        type.method(event, &Self::ignoreEvent);
}

void BabunDogadjaji_new::onAwake() {
    bind(body());
    reqHeight = body().get<KillTheBaboon>("_BabunNadrlja");
    if (runAndJump) baboonShadow = body().at("shadow");
    baboonRealOrgPos = body().localPosition();
    isGorilla = body().up().name().find("Gorilla") != std::string::npos;
    // Comes last, because it uses the animator, colliders and `reqHeight` found above.
    PogasiBabuna();
}

void BabunDogadjaji_new::PogasiBabuna() {
    // The repeating turns of patrols and flyers would otherwise go on while the enemy is away.
    cancelInvoke();
    stopMoving();
    if (fly) bureRaketa->setActive(false);
    if (koplje) Koplje->get<Collider2D>().setEnabled(false);
    if (boomerang) Boomerang->setActive(false);
    // The animator is put back to its starting state while it is still enabled, and switched off
    // afterwards.
    anim->restart("New State");
    anim->setBool("changeSide", false);
    anim->applyRootMotion = false;
    anim->setEnabled(false);
    // It may be put away in the middle of a turn, so both directions go back to their start along
    // with `changeSide`.
    pravac = {-1, 0};
    pravacFly = {0, 1};
    fireEvent = jumpNow = false;

    // With its colliders off, a body left to physics would fall through the ground.
    setKinematic(true);
    setBodyColliders(false);
    reqHeight->turnOffColliders();
    setShown(false);
    ugasen = true;
    setEnabled(false);
}

void BabunDogadjaji_new::ResetujBabuna() {
    // It may be placed again before the camera has left it behind.
    PogasiBabuna();

    body().setLocalPosition(baboonRealOrgPos);
    setBodyColliders(true);
    reqHeight->turnOnColliders();
    setShown(true);
    anim->setEnabled(true);
    anim->setBool("Land", true);
    setEnabled(true);
    ugasen = skocioOdmah = dead = false;
    // Lets `wakeIfNear` succeed once more; until then the enemy stands kinematic in its place.
    proveraJednom = true;
    if (fly) bureRaketa->setActive(true);
    if (boomerang) Boomerang->setActive(true);
    if (koplje) Koplje->get<Collider2D>().setEnabled(true);
    // Gives back a `run` that was switched off, and clears the note so that this happens once.
    if (std::exchange(runTurnedOff, false)) run = true;
    maxSpeedX = runSpeed;
}

void BabunDogadjaji_new::setShown(bool shown) {
    for (MeshRenderer* mesh : body().getAllBelow<MeshRenderer>()) mesh->setEnabled(shown);
    showShadow(shown);
}

void BabunDogadjaji_new::showShadow(bool shown) {
    for (Renderer* picture : senka->getAllBelow<Renderer>()) picture->setEnabled(shown);
}

void BabunDogadjaji_new::onUpdate() {
    // Done before the returns below, so the shadow follows the ground under a dead enemy too.
    dropToGround(*senka, 0);
    // With the view's left edge at 20, the enemy is put away once its x is below 15. `ugasen`
    // keeps this from being repeated.
    if (!ugasen && Camera::main().view().min.x > object().position().x + leftBehindMargin) return PogasiBabuna();

    // It leaps when more than 30 units inside the view's right edge, and `skocioOdmah` prevents a
    // second leap until `ResetujBabuna` clears it.
    if (runAndJump && runinjo && !skocioOdmah && beyondView() < -leapDepth) {
        takeOff();
        parentRigidbody2D->setVelocity({-takeOffShare * maxSpeedX, leapSpeedY});
    }
    if (dead) return;
    wakeIfNear();
    // Taking the flag and clearing it in one step starts the behaviour once for each waking.
    if (std::exchange(fireEvent, false)) startBehaviour();
}

void BabunDogadjaji_new::dropToGround(Object& shadow, float lift) const {
    static const LayerMask floors = layerMask("Ground Platform");
    const Vec2 feet = object().position();
    // Where the ray meets no floor, as over a gap, the shadow keeps its last height.
    if (const Hit2D hit = Physics2D::linecast(feet + shadowRayFrom, feet + shadowRayTo, floors))
        shadow.setY(hit.point.y + lift);
}

void BabunDogadjaji_new::startBehaviour() {
    // The order of the tests settles enemies with several flags: `patrol` beats all, and
    // `runAndJump` counts as running only without `jump` and `fly`. Only patrols and runners are
    // handed to physics here.
    if (patrol) {
        setKinematic(false);
        anim->play("Walking_left");
        patrolinjo = true;
        // The first leg also lasts the full 2.65 seconds, so on level ground each leg is about 5 *
        // 2.65 = 13.25 units long, beginning to the left.
        invokeRepeating("ObrniSe", patrolSeconds, patrolSeconds);
    } else if (run || (runAndJump && !jump && !fly)) {
        setKinematic(false);
        anim->play("Running");
        runinjo = true;
    } else if (jump) {
        anim->restart("Jump2");
        anim->setBool("Land", false);
        anim->applyRootMotion = true;
    } else if (fly) {
        bureRaketa->setActive(true);
        anim->setBool("Land", false);
        anim->play("Fly");
        flyinjo = true;
        // At a speed of 3 for 1.5 seconds it rises 4.5 units, then sinks as far, in turn.
        invokeRepeating("ObrniSeVertikalno", flightSeconds, flightSeconds);
    } else if (IdleUdaranje) {
        anim->play(gameRandom().range(1, 3) == 2 ? idle_udaranje_state : idle_state);
    } else if (udaranjePoGrudi) {
        anim->play("Chest_drum");
    } else if (koplje) {
        anim->play("koplje");
    } else if (boomerang) {
        anim->play("Boomerang");
    }
}

void BabunDogadjaji_new::onPhysicsStep() {
    if (patrolinjo) {
        const float climb = parentRigidbody2D->velocity().y;
        // The vertical speed stands in for the slope: 3 gives 6.25, -3 gives 3.75, and anything
        // from -2 to 2 gives 5. It is passed on unchanged, so gravity and the ground still act.
        const float speed = climb > slopeSpeed ? uphillSpeed : climb < -slopeSpeed ? downhillSpeed : patrolSpeed;
        parentRigidbody2D->setVelocity({speed * pravac.x, climb});
    } else if (flyinjo) {
        // A flyer is still kinematic, so it is moved directly instead of by a velocity.
        body().translate({pravacFly * flightSpeed * Time::delta(), 0});
    } else if (runinjo) {
        // This replaces the sideways speed of the take-off at the next step: a `maxSpeedX` of 10
        // leaves the ground at 7 and flies on at 4.5, while the upward speed is kept.
        parentRigidbody2D->setVelocity({-maxSpeedX * (jumpNow ? inFlightShare : 1), parentRigidbody2D->velocity().y});
        if (runAndJump) dropToGround(*baboonShadow, leapShadowLift);
    }
}

// Direction and `changeSide` have to flip together, or the enemy would walk one way and face the
// other.
void BabunDogadjaji_new::ObrniSe() {
    pravac = -pravac;
    anim->setBool("changeSide", !anim->getBool("changeSide"));
}

void BabunDogadjaji_new::stopMoving() { patrolinjo = flyinjo = runinjo = false; }
