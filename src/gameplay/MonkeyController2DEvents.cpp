// Small operations for delayed calls and for the events of clips.

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "gameplay/MonkeyController2D.h"
#include "ui/AnimationExtensions.h"
#include "ui/PlaySounds.h"

namespace {

constexpr float speedEaseRate = 10, speedSnap = 0.5f;
constexpr float focusDrop = 4.5f, focusDropStep = 0.2f, focusRiseStep = 0.1f, focusTolerance = 0.1f;

void setLocalY(Object& object, float y) {
    const Vec3 position = object.localPosition();
    object.setLocalPosition({position.x, y, position.z});
}

}  // namespace

void MonkeyController2D::PustiVoiceJump() { playSound(PlaySounds::Play_VoiceJump); }

Routine MonkeyController2D::turnHead(float step) {
    constexpr float lastFraction = 0.175f;
    for (const bool toward : {true, false}) {
        for (float t = 0; t < lastFraction; t += step * Time::delta()) {
            lookWeight = lerpClamped(lookWeight, toward ? 1 : 0, t);
            co_await nextFrame();
        }
    }
    lookWeight = 0;
}

// After the clips have posed the head.
void MonkeyController2D::onLateUpdate() {
    if (lookWeight == 0) return;
    Object& head = majmun->at("ROOT/Hip/Spine/Chest/Neck/Head");
    const Quat facing = glm::quatLookAtLH(glm::normalize(lookAtPos->position() - head.position()), Vec3(0, 1, 0));
    head.setRotation(lerpClamped(head.rotation(), facing, lookWeight));
}

Routine MonkeyController2D::easyStop() {
    while (maxSpeedX > 0 && usporavanje) {
        maxSpeedX = maxSpeedX < speedSnap ? 0 : lerpClamped(maxSpeedX, 0, speedEaseRate * Time::delta());
        co_await nextFrame();
    }
}

Routine MonkeyController2D::easyGo() {
    while (maxSpeedX < startSpeedX && !usporavanje) {
        if (maxSpeedX > startSpeedX - speedSnap) maxSpeedX = startSpeedX;
        maxSpeedX = lerpClamped(maxSpeedX, startSpeedX, speedEaseRate * Time::delta());
        co_await nextFrame();
    }
}

Routine MonkeyController2D::Bounce(float seconds) {
    co_await wait(seconds);
    stop = false;
}

Routine MonkeyController2D::Spusti2DFollow() {
    const float target = cameraTarget->localPosition().y - focusDrop;
    while (cameraTarget->localPosition().y >= target + focusTolerance) {
        setLocalY(*cameraTarget, moveTowards(cameraTarget->localPosition().y, target, focusDropStep));
        co_await nextFrame();
    }
}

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

Routine MonkeyController2D::TutorialPlay(Ref<Object> popup, std::string clip, int next) {
    co_await AnimationExtensions::Play(popup->get<Animation>(), clip, false);
    if (next != 1 && next != 2) co_return;
    const std::string idle = fmt::format("TutorialIdle{}_A", next);
    co_await TutorialPlay(popup, idle, -1);
}
