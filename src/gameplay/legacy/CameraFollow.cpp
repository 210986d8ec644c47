/*
 * Eases its object toward cameraTarget each frame, with the two axes switched separately; while
 * changeHeight is set, a coroutine also pulls the height toward the target and clears the flag
 * once it has run out.
 */
#include "gameplay/legacy/CameraFollow.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

void CameraFollow::describe(Type<CameraFollow>& type) {
    type.field("cameraTarget", &CameraFollow::cameraTarget)
        .field("smoothTime", &CameraFollow::smoothTime)
        .field("cameraFollowX", &CameraFollow::cameraFollowX)
        .field("cameraFollowY", &CameraFollow::cameraFollowY)
        .field("cameraFollowHeight", &CameraFollow::cameraFollowHeight)
        .field("cameraHeight", &CameraFollow::cameraHeight)
        .field("changeHeight", &CameraFollow::changeHeight);
}

void CameraFollow::onUpdate() {
    const Vec2 from = object().position(), to = cameraTarget->position();
    // smoothDamp carries its speed from frame to frame in velocity, so each axis needs its own
    // component.
    if (cameraFollowX) object().setX(smoothDamp(from.x, to.x, velocity.x, smoothTime, noLimit, Time::delta()));
    if (cameraFollowY)
        object().setY(smoothDamp(from.y, to.y, velocity.y, smoothTime, noLimit, Time::delta()));
    else if (cameraFollowHeight)
        Camera::main().object().setY(cameraHeight);
    if (changeHeight) start(catchHeight());
}

Routine CameraFollow::catchHeight() {
    constexpr float growth = 0.001f;
    // The step caps one frame's move: about 0.1 units after 100 frames.
    for (float step = 0; changeHeight && step < 1; step += growth) {
        object().setY(moveTowards(object().position().y, cameraTarget->position().y, step));
        co_await nextFrame();
    }
    changeHeight = false;
}
