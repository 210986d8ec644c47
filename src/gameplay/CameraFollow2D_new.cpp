#include "gameplay/CameraFollow2D_new.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "gameplay/MonkeyController2D.h"

namespace {

constexpr float sidewaysRate = 5;
constexpr float narrowAspect = 1.5f, narrowStartHeight = 7.5f, wideStartHeight = 8.5f;
/// The part of the screen's height above which a hero that is not in the air starts a rise.
constexpr float groundedLimit = 0.25f;
constexpr float riseSpeedPerFrameSecond = 2000;
constexpr float caughtUp = 0.1f;

}  // namespace

void CameraFollow2D_new::describe(Type<CameraFollow2D_new>& type) {
    using Self = CameraFollow2D_new;
    type.field("cameraTarget", &Self::cameraTarget)
        .field("player", &Self::player)
        .field("smoothTime", &Self::smoothTime)
        .field("cameraFollowX", &Self::cameraFollowX)
        .field("cameraFollowY", &Self::cameraFollowY)
        .field("cameraFollowHeight", &Self::cameraFollowHeight)
        .field("cameraHeight", &Self::cameraHeight)
        .field("stopFollow", &Self::stopFollow)
        .field("transition", &Self::transition)
        .field("upperLimit", &Self::upperLimit);
}

void CameraFollow2D_new::onAwake() {
    if (!player) player = taggedObject("Monkey");
    if (!cameraTarget) cameraTarget = player->at("PlayerFocus2D");
    playerController = player->tryGet<MonkeyController2D>();
    cameraTarget->setY(taggedObject("MainCamera").position().y);
}

void CameraFollow2D_new::onStart() {
    // The rig is moved, not the camera in it: the rules below take the two to be level.
    const Camera& camera = Camera::main();
    const float height = camera.aspect() < narrowAspect ? narrowStartHeight : wideStartHeight;
    object().translate({0, height - camera.object().position().y, 0});
    cameraTarget->setY(height);
}

// Late, so that a take-off ends a rise in its own frame, before the hero has left the camera's height.
void CameraFollow2D_new::onLateUpdate() {
    if (stopFollow || Time::delta() == 0) return;
    const Camera& camera = Camera::main();
    const Vec2 target = cameraTarget->position();
    const auto cameraY = [&camera] { return camera.object().position().y; };

    if (cameraFollowX) object().setX(lerpClamped(object().position().x, target.x, sidewaysRate * Time::delta()));
    if (cameraFollowY)
        easeToTargetHeight(noLimit);
    else if (cameraFollowHeight)
        camera.object().setY(cameraHeight);

    const bool jumped = playerController && playerController->state == MonkeyController2D::State::jumped;
    if (player->position().y > camera.viewportToWorld({0, jumped ? upperLimit : groundedLimit}).y) moveUp = true;
    if (moveUp && (!playerController || playerController->heCanJump))
        easeToTargetHeight(riseSpeedPerFrameSecond * Time::delta());
    if (moveUp && jumped && std::abs(target.y - cameraY()) <= caughtUp) {
        moveUp = false;
        velocity = 0;
    }

    if (target.y <= cameraY()) moveDown = true;
    if (moveDown && !transition) object().setY(std::min(target.y, object().position().y));
    if (target.y >= cameraY()) moveDown = false;
}

void CameraFollow2D_new::easeToTargetHeight(float maxSpeed) {
    object().setY(
        smoothDamp(object().position().y, cameraTarget->position().y, velocity, smoothTime, maxSpeed, Time::delta()));
}
