#include "gameplay/MonkeyController2D.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/CameraFollow2D_new.h"
#include "gameplay/Outfit.h"
#include "level/Manage.h"
#include "progress/MissionManager.h"

namespace {

constexpr float shadowReach = 15.5f, shadowDrop = 0.3f;
constexpr int unitsPerDistanceStep = 4;
/// The lines that look for a platform run from this far above the feet to this far below.
constexpr float platformLineAbove = 2.5f, platformLineBelow = 4.5f;
constexpr float loweringEase = 0.15f, loweredBelowHero = 7.5f;
/// A hero this far above the edge it left is not going down the drop after all.
constexpr float backAboveEdge = 2;

}  // namespace

void MonkeyController2D::describe(Type<MonkeyController2D>& type) {
    using Self = MonkeyController2D;
    type.field("moveForce", &Self::moveForce)
        .field("maxSpeedX", &Self::maxSpeedX)
        .field("maxSpeedY", &Self::maxSpeedY)
        .field("jumpSpeedX", &Self::jumpSpeedX)
        .field("doubleJumpForce", &Self::doubleJumpForce)
        .field("Glide", &Self::Glide)
        .field("DupliSkok", &Self::DupliSkok)
        .field("KontrolisaniSkok", &Self::KontrolisaniSkok)
        .field("SlideNaDole", &Self::SlideNaDole)
        .field("invincible", &Self::invincible)
        .field("whatIsGround", &Self::whatIsGround)
        .field("trailTime", &Self::trailTime)
        .field("finishDontMove", &Self::finishDontMove)
        .field("trava", &Self::trava)
        .field("oblak", &Self::oblak)
        .field("particleSkok", &Self::particleSkok)
        .field("dupliSkokOblaci", &Self::dupliSkokOblaci)
        .field("runParticle", &Self::runParticle)
        .field("klizanje", &Self::klizanje)
        .field("izrazitiPad", &Self::izrazitiPad)
        .field("collectItem", &Self::collectItem)
        .field("zutiGlowSwooshVisoki", &Self::zutiGlowSwooshVisoki);
    type.method("Finish", &Self::Finish)
        .method("OtkaciMajmuna", &Self::OtkaciMajmuna)
        .method("RestoreMaxSpeed", &Self::RestoreMaxSpeed)
        .method("NotifyManagerForFinish", &Self::NotifyManagerForFinish)
        .method("TurnOnKinematic", &Self::TurnOnKinematic)
        .method("DisableImpact", &Self::DisableImpact)
        .method("EnableColliderBackOnEnemy", &Self::EnableColliderBackOnEnemy)
        .method("PustiVoiceJump", &Self::PustiVoiceJump)
        .method("turnHead", &Self::turnHead)
        .method("easyStop", &Self::easyStop)
        .method("easyGo", &Self::easyGo)
        .method("Bounce", &Self::Bounce)
        .method("Spusti2DFollow", &Self::Spusti2DFollow)
        .method("Podigni2DFollow", &Self::Podigni2DFollow)
        .method("reaktivirajVoiceJump", &Self::reaktivirajVoiceJump)
        .method("ReturnFromMushroom", &Self::ReturnFromMushroom);
}

void MonkeyController2D::onAwake() {
    instance = this;
    majmun = at("PrinceGorilla");
    animator = majmun->get<Animator>();
    cameraTarget = at("PlayerFocus2D");
    cameraTarget_down = at("PlayerFocus2D_down");
    lookAtPos = at("LookAtPos");
    groundCheck = at("GroundCheck");
    ceilingCheck = at("CeilingCheck");
    groundGuard = get<Collider2D>("GroundGuard");
    platformSensor = get<Collider2D>("CheckGroundUp");
    trail = get<TrailRenderer>("Trail");
    senka = sceneObject("shadowMonkey");
    platforms = layerMask("Platform");
    cameraFollow = taggedObject("MainCamera").up().get<CameraFollow2D_new>();
    manage = sceneObject("_GameManager");
    guiCamera = sceneObject("GUICamera").get<Camera>();
}

void MonkeyController2D::onStart() {
    startSpeedX = maxSpeedX;
    startJumpSpeedX = jumpSpeedX;
    state = State::idle;
    canRespawnThings = true;
    animator->speed = animatorSpeed;
    cameraTarget_down->setPosition(cameraTarget->position());
    startPosX = Camera::main().object().position().x;
    originalCameraTargetPosition = cameraTarget->localPosition().y;
    wearOutfit(*majmun);
}

void MonkeyController2D::onUpdate() {
    placeShadow();
    if (measureDistance) reportDistance();
    // What follows counts frames and takes presses, and a popup over the paused game must change neither.
    if (Time::delta() == 0) return;

    if (startSpustanje)
        lowerCameraTarget();
    else if (animator->isIn(fall_State))
        animator->setBool("Falling", false);

    if (proveraGround > 0)
        --proveraGround;
    else
        grounded = Physics2D::overlapCircle(groundCheck->position(), groundedRadius, whatIsGround);
    const auto platformAt = [this](float x) {
        return static_cast<bool>(
            Physics2D::linecast(feet() + Vec2(x, platformLineAbove), feet() + Vec2(x, -platformLineBelow), platforms));
    };
    triggerCheckDownTrigger = platformAt(halfWidth);
    triggerCheckDownBehind = platformAt(-halfWidth);

    if (state == State::jumped) readAirInput();
    if (state == State::running) readRunningInput();
    if (state == State::lijana) readLianaInput();
    if (state == State::saZidaNaZid) readWallInput();
}

void MonkeyController2D::placeShadow() {
    const Vec2 from = feet() + Vec2(halfWidth, 0);
    Hit2D hit = Physics2D::linecast(from, from - Vec2(0, shadowReach), whatIsGround);
    // On a rising slope the line starts in the ground, and learns neither its height nor its tilt.
    if (hit && hit.point == from)
        if (const Hit2D surface = Physics2D::linecast(from + Vec2(0, halfWidth), from, whatIsGround)) hit = surface;
    senka->setLocalScale(Vec3(hit ? 1 : 0));
    if (!hit) return;
    senka->setY(hit.point.y - shadowDrop);
    // The line may graze the foot of a wall.
    const float tilt = hit.normal.y > std::abs(hit.normal.x) ? std::asin(-hit.normal.x) : 0;
    senka->setRotation(fromEuler({0, 0, glm::degrees(tilt)}));
}

void MonkeyController2D::reportDistance() {
    const int steps = static_cast<int>(Camera::main().object().position().x - startPosX) / unitsPerDistanceStep;
    distance = static_cast<float>(steps);
    if (const auto missions = MissionManager::Instance()) missions->DistanceEvent(distance);
}

void MonkeyController2D::startLoweringCamera() {
    startSpustanje = true;
    cameraTarget_down->setParent(nullptr);
    pocetniY_spustanje = cameraTarget->position().y;
    cameraTarget_down_y = feet().y - loweredBelowHero;
    cameraFollow->cameraTarget = cameraTarget_down;
}

void MonkeyController2D::lowerCameraTarget() {
    pocetniY_spustanje = lerpClamped(pocetniY_spustanje, cameraTarget_down_y, loweringEase);
    cameraTarget_down->setXY({cameraTarget->position().x, pocetniY_spustanje});
    if (cameraTarget->position().y <= pocetniY_spustanje) {
        cameraFollow->cameraTarget = cameraTarget;
        cameraFollow->transition = false;
    }
    if (feet().y > cameraTarget_down_y + loweredBelowHero + backAboveEdge) stopLoweringCamera();
}

void MonkeyController2D::stopLoweringCamera() {
    startSpustanje = false;
    cameraTarget_down->setParent(&object());
    cameraTarget_down->setPosition(cameraTarget->position());
}
