// Set-up, and what a hero senses of the ground.

#include "gameplay/HeroController.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/CameraFollow2D_new.h"
#include "gameplay/Platforms.h"

namespace {

constexpr float shadowReach = 15.5f, shadowDrop = 0.3f;
constexpr float groundedRadius = 0.2f;
/// The lines that look for a platform run from this far above the feet to this far below.
constexpr float platformLineAbove = 2.5f, platformLineBelow = 4.5f;
/// How far the feet may be in a platform and still stand on it, on entering and on leaving it.
constexpr float enteringSlack = 0.25f, leavingSlack = 0.2f;
constexpr float loweringEase = 0.15f, loweredBelowHero = 7.5f;
/// A hero this far above the edge it left is not going down the drop after all.
constexpr float backAboveEdge = 2;

}  // namespace

void HeroController::describe(Type<HeroController>& type) {
    using Self = HeroController;
    type.field("moveForce", &Self::moveForce)
        .field("maxSpeedX", &Self::maxSpeedX)
        .field("maxSpeedY", &Self::maxSpeedY)
        .field("jumpSpeedX", &Self::jumpSpeedX)
        .field("doubleJumpForce", &Self::doubleJumpForce)
        .field("Glide", &Self::Glide)
        .field("DupliSkok", &Self::DupliSkok)
        .field("KontrolisaniSkok", &Self::KontrolisaniSkok)
        .field("SlideNaDole", &Self::SlideNaDole)
        .field("whatIsGround", &Self::whatIsGround)
        .field("trava", &Self::trava)
        .field("oblak", &Self::oblak)
        .field("particleSkok", &Self::particleSkok)
        .field("dupliSkokOblaci", &Self::dupliSkokOblaci)
        .field("runParticle", &Self::runParticle)
        .field("klizanje", &Self::klizanje);
    type.method("NotifyManagerForFinish", &Self::NotifyManagerForFinish)
        .method("turnHead", &Self::turnHead)
        .method("easyStop", &Self::easyStop)
        .method("easyGo", &Self::easyGo)
        .method("Bounce", &Self::Bounce);
}

void HeroController::onAwake() {
    majmun = object().findBelow("PrinceGorilla");
    animator = majmun->get<Animator>();
    cameraTarget = at("PlayerFocus2D");
    cameraTarget_down = at("PlayerFocus2D_down");
    lookAtPos = at("LookAtPos");
    groundCheck = at("GroundCheck");
    senka = sceneObject("shadowMonkey");
    platforms = layerMask("Platform");
    cameraFollow = taggedObject("MainCamera").up().get<CameraFollow2D_new>();
    manage = sceneObject("_GameManager");
}

void HeroController::onStart() {
    // Taken here and not in the declarations, so that they hold the values the described fields
    // were given.
    startSpeedX = maxSpeedX;
    startJumpSpeedX = jumpSpeedX;
    state = State::idle;
    animator->speed = animatorSpeed;
    cameraTarget_down->setPosition(cameraTarget->position());
}

// The line is vertical, at probe.x from the feet; negative values lie to the left or below.
// hasGroundUnderfoot thus looks 0.2 to the right, from 0.1 above the feet to 0.65 below.
bool HeroController::finds(Probe probe, LayerMask layers) const {
    return static_cast<bool>(
        Physics2D::linecast(feet() + Vec2(probe.x, probe.top), feet() + Vec2(probe.x, probe.bottom), layers));
}

void HeroController::testGround() {
    grounded = Physics2D::overlapCircle(groundCheck->position(), groundedRadius, whatIsGround);
}

// Only the front line takes the extra layers, so the back flag stays purely about platforms.
void HeroController::sensePlatforms(LayerMask alsoInFront) {
    triggerCheckDownTrigger =
        finds({halfWidth, platformLineAbove, -platformLineBelow}, {platforms.bits | alsoInFront.bits});
    triggerCheckDownBehind = finds({-halfWidth, platformLineAbove, -platformLineBelow}, platforms);
}

bool HeroController::hasGroundUnderfoot() const {
    constexpr Probe underfoot{0.2f, 0.1f, -0.65f};
    return finds(underfoot, whatIsGround);
}

// The second line, 4.4 to the right and down to 3.2 below the feet, lets a short gap or a low step
// count as ground to run on.
bool HeroController::hasGroundToRunOn() const {
    constexpr Probe ahead{4.4f, 1.2f, -3.2f};
    return hasGroundUnderfoot() || finds(ahead, whatIsGround);
}

// The line reaches as far below the feet as the camera's size, so the depth that counts changes
// with the view.
bool HeroController::isAboveDeepDrop() const {
    constexpr Vec2 start{2.3f, 1.25f};
    return !finds({start.x, start.y, -Camera::main().size}, whatIsGround);
}

// With the feet at 3, a platform top below 3.25 passes. Both flags come from the last
// sensePlatforms call, which has to run first; a hero only half over a platform does not pass.
bool HeroController::comesDownOn(const Object& platform) const {
    return topOf(platform) < feet().y + enteringSlack && triggerCheckDownTrigger && triggerCheckDownBehind;
}

bool HeroController::isClearOf(const Object& platform) const {
    return topOf(platform) < groundCheck->position().y + leavingSlack ||
           bottomOf(platform) > at("CeilingCheck").position().y;
}

// The trigger rules alone let a fast fall skip the next platform, and can leave the hero a trigger among none.
void HeroController::turnSolidAgain() {
    const auto isPlatform = [this](const Collider2D* other) { return platforms.has(other->object().layer()); };
    // While a platform still overlaps the hero, turning solid would leave the two colliders inside
    // each other, so nothing changes.
    if (std::ranges::any_of(collider().touching(), isPlatform)) return;
    const float fall = -body().velocity().y * Time::delta();
    // The line looks ahead by one frame's fall plus the slack: at 10 units a second and 0.02
    // seconds that is 0.2 + 0.25 = 0.45. A rising hero gives a negative fall and skips this test.
    const bool aboutToLand = fall > 0 && Physics2D::linecast(feet(), feet() - Vec2(0, fall + enteringSlack), platforms);
    // Without a landing ahead, the hero turns solid only once nothing touches the CheckGroundUp
    // collider.
    if (aboutToLand || get<Collider2D>("CheckGroundUp").touching().empty()) collider().setTrigger(false);
}

void HeroController::placeShadow(float above) {
    const Vec2 from = feet() + Vec2(halfWidth, above);
    Hit2D hit = Physics2D::linecast(from, feet() + Vec2(halfWidth, -shadowReach), whatIsGround);
    // On a rising slope the line starts in the ground, and learns neither its height nor its tilt.
    if (hit && hit.point == from)
        if (const Hit2D surface = Physics2D::linecast(from + Vec2(0, halfWidth), from, whatIsGround)) hit = surface;
    senka->setLocalScale(Vec3(hit ? 1 : 0));
    if (!hit) return;
    senka->setY(hit.point.y - shadowDrop);
    // The line may graze the foot of a wall.
    const float tilt = hit.normal.y > std::abs(hit.normal.x) ? std::asin(-hit.normal.x) : 0;
    // A slope rising to the right has a normal that leans left: (-0.5, 0.87) gives 30 degrees.
    senka->setRotation(fromEuler({0, 0, glm::degrees(tilt)}));
}

void HeroController::startLoweringCamera() {
    startSpustanje = true;
    // Detached, the target no longer falls with the hero and can be lowered at its own pace.
    cameraTarget_down->setParent(nullptr);
    pocetniY_spustanje = cameraTarget->position().y;
    cameraTarget_down_y = feet().y - loweredBelowHero;
    cameraFollow->cameraTarget = cameraTarget_down;
}

void HeroController::lowerCameraTarget() {
    // Each call covers 15 percent of the distance left: from 10 toward 0 it goes to 8.5, then to
    // about 7.2.
    pocetniY_spustanje = lerpClamped(pocetniY_spustanje, cameraTarget_down_y, loweringEase);
    cameraTarget_down->setXY({cameraTarget->position().x, pocetniY_spustanje});
    // Once the hero's own target has come down to the lowered one, the camera can change back
    // without a leap in height.
    if (cameraTarget->position().y <= pocetniY_spustanje) {
        cameraFollow->cameraTarget = cameraTarget;
        cameraFollow->transition = false;
    }
    // The first two terms add up to the height of the feet when lowering began, so it ends once
    // the hero is more than 2 units above that.
    if (feet().y > cameraTarget_down_y + loweredBelowHero + backAboveEdge) stopLoweringCamera();
}

void HeroController::stopLoweringCamera() {
    startSpustanje = false;
    // Back under the hero and on the normal target's spot, it moves with the hero even if the
    // camera still follows it.
    cameraTarget_down->setParent(&object());
    cameraTarget_down->setPosition(cameraTarget->position());
}
