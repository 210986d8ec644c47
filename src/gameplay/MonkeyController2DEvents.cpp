// Small operations for delayed calls and for the events of clips.

#include "engine/Engine.h"
#include "gameplay/MonkeyController2D.h"
#include "ui/PlaySounds.h"

namespace {

constexpr float focusDrop = 4.5f, focusDropStep = 0.2f, focusRiseStep = 0.1f, focusTolerance = 0.1f;

void setLocalY(Object& object, float y) {
    const Vec3 position = object.localPosition();
    object.setLocalPosition({position.x, y, position.z});
}

}  // namespace

void MonkeyController2D::PustiVoiceJump() { playSound(PlaySounds::Play_VoiceJump); }

// Counts from where the camera target stands now, not from its original height. A drop of 4.5 at
// 0.2 a frame takes about 23 frames, and moveTowards keeps the last step from going too far.
Routine MonkeyController2D::Spusti2DFollow() {
    const float target = cameraTarget->localPosition().y - focusDrop;
    while (cameraTarget->localPosition().y >= target + focusTolerance) {
        setLocalY(*cameraTarget, moveTowards(cameraTarget->localPosition().y, target, focusDropStep));
        co_await nextFrame();
    }
}

// Rises by 0.1 a frame until it is within 0.1 of the original height; the line after the loop then
// sets that height exactly, so no rounding error stays behind.
Routine MonkeyController2D::Podigni2DFollow() {
    while (cameraTarget->localPosition().y <= originalCameraTargetPosition - focusTolerance) {
        setLocalY(*cameraTarget, cameraTarget->localPosition().y + focusRiseStep);
        co_await nextFrame();
    }
    setLocalY(*cameraTarget, originalCameraTargetPosition);
}

void MonkeyController2D::ReturnFromMushroom() {
    body().setKinematic(false);
    body().setVelocity(Vec2(0));
}
