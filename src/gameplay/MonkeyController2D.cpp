/*
 * Sets up the hero of a run and drives it frame by frame: shadow and distance first, then camera
 * target, ground test and platforms, and last the input that fits the current state. The distance
 * comes from the camera's travel and goes to MissionManager, which may answer by calling Finish.
 */
#include "gameplay/MonkeyController2D.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/Manage.h"
#include "gameplay/MissionManager.h"
#include "gameplay/Outfit.h"

namespace {

constexpr int unitsPerDistanceStep = 4;
/// The run-off after the dance is this much faster than the run begins.
constexpr float runOffPace = 2;

}  // namespace

void MonkeyController2D::describe(Type<MonkeyController2D>& type) {
    using Self = MonkeyController2D;
    type.base<HeroController>()
        .field("invincible", &Self::invincible)
        .field("trailTime", &Self::trailTime)
        .field("finishDontMove", &Self::finishDontMove)
        .field("izrazitiPad", &Self::izrazitiPad)
        .field("collectItem", &Self::collectItem)
        .field("zutiGlowSwooshVisoki", &Self::zutiGlowSwooshVisoki);
    // Most of these are private; registering them from inside the class is what makes them
    // reachable by name.
    type.method("Finish", &Self::Finish)
        .method("OtkaciMajmuna", &Self::OtkaciMajmuna)
        .method("RestoreMaxSpeed", &Self::RestoreMaxSpeed)
        .method("TurnOnKinematic", &Self::TurnOnKinematic)
        .method("DisableImpact", &Self::DisableImpact)
        .method("EnableColliderBackOnEnemy", &Self::EnableColliderBackOnEnemy)
        .method("PustiVoiceJump", &Self::PustiVoiceJump)
        .method("Spusti2DFollow", &Self::Spusti2DFollow)
        .method("Podigni2DFollow", &Self::Podigni2DFollow)
        .method("reaktivirajVoiceJump", &Self::reaktivirajVoiceJump)
        .method("ReturnFromMushroom", &Self::ReturnFromMushroom);
}

void MonkeyController2D::onAwake() {
    instance = this;
    HeroController::onAwake();
    groundGuard = get<Collider2D>("GroundGuard");
    trail = get<TrailRenderer>("Trail");
    guiCamera = sceneObject("GUICamera").get<Camera>();
}

void MonkeyController2D::onStart() {
    HeroController::onStart();
    runOffSpeed = runOffPace * startSpeedX;
    // Static, so a run that ended in a death or a finish would otherwise leave it false for the
    // next one.
    canRespawnThings = true;
    // The zero point that reportDistance subtracts, so it must come from the camera as well.
    startPosX = Camera::main().object().position().x;
    originalCameraTargetPosition = cameraTarget->localPosition().y;
    wearOutfit(*majmun);
}

void MonkeyController2D::onUpdate() {
    placeShadow();
    // Runs even while time stands still; a repeated distance earns no points.
    if (measureDistance) reportDistance();
    // What follows counts frames and takes presses, and a popup over the paused game must change neither.
    if (Time::delta() == 0) return;

    if (startSpustanje)
        lowerCameraTarget();
    else if (animator->isIn(fall_State))
        animator->setBool("Falling", false);

    // A value of 2 skips two frames and tests on the third. At zero the test runs every frame
    // until something sets the pause again.
    if (proveraGround > 0)
        --proveraGround;
    else
        testGround();
    sensePlatforms();

    // Separate tests, not an else chain: if one reader changes the state, a later one can act on
    // it in the same frame. Their order therefore matters.
    if (state == State::jumped) readAirInput();
    if (state == State::running) readRunningInput();
    if (state == State::lijana) readLianaInput();
    if (state == State::saZidaNaZid) readWallInput();
}

void MonkeyController2D::reportDistance() {
    // The cast drops the fraction before the whole-number division: a camera that has moved 43.9
    // units gives 43 / 4, a distance of 10. DistanceEvent relies on such whole values to recognise
    // every tenth.
    const int steps = static_cast<int>(Camera::main().object().position().x - startPosX) / unitsPerDistanceStep;
    distance = static_cast<float>(steps);
    if (const auto missions = MissionManager::Instance()) missions->DistanceEvent(distance);
}
