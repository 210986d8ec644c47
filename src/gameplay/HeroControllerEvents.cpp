// Small operations for delayed calls and for the events of clips.

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/HeroController.h"
#include "ui/AnimationExtensions.h"

namespace {

// With frames of 1/60 second the rate closes a sixth of the gap to the target each frame, for
// example 12 to 10. The gap shrinks but never closes that way, so within speedSnap the value jumps
// to its target.
constexpr float speedEaseRate = 10, speedSnap = 0.5f;

}  // namespace

void HeroController::NotifyManagerForFinish() { manage->send("ShowWinScreen"); }

// The fraction grows from 0 to 0.4 in about 0.08 seconds and works on the time already shortened,
// so a remainder is left after the loop. The last assignment removes it.
Routine HeroController::nestaniTrail(Ref<TrailRenderer> trail) {
    constexpr float rate = 5, end = 0.4f;
    for (float t = 0; t < end; t += rate * Time::delta()) {
        trail->time = lerpClamped(trail->time, 0, t);
        co_await nextFrame();
    }
    trail->time = 0;
}

// Two passes, first up towards 1 and then back towards 0, each lasting 0.175 / step seconds.
Routine HeroController::turnHead(float step) {
    constexpr float lastFraction = 0.175f;
    for (const bool toward : {true, false}) {
        for (float t = 0; t < lastFraction; t += step * Time::delta()) {
            lookWeight = lerpClamped(lookWeight, toward ? 1 : 0, t);
            co_await nextFrame();
        }
    }
    // The second pass only comes near 0; the exact value is what lets onLateUpdate() return early.
    lookWeight = 0;
}

// After the clips have posed the head.
void HeroController::onLateUpdate() {
    if (lookWeight == 0) return;
    Object& head = majmun->at("ROOT/Hip/Spine/Chest/Neck/Head");
    const Quat facing = glm::quatLookAtLH(glm::normalize(lookAtPos->position() - head.position()), Vec3(0, 1, 0));
    head.setRotation(lerpClamped(head.rotation(), facing, lookWeight));
}

Routine HeroController::easyStop() {
    while (maxSpeedX > 0 && usporavanje) {
        maxSpeedX = maxSpeedX < speedSnap ? 0 : lerpClamped(maxSpeedX, 0, speedEaseRate * Time::delta());
        co_await nextFrame();
    }
}

// The counterpart of easyStop(): usporavanje ends one loop and is the condition of the other, so
// only one of them changes maxSpeedX at a time.
Routine HeroController::easyGo() {
    while (maxSpeedX < startSpeedX && !usporavanje) {
        if (maxSpeedX > startSpeedX - speedSnap) maxSpeedX = startSpeedX;
        maxSpeedX = lerpClamped(maxSpeedX, startSpeedX, speedEaseRate * Time::delta());
        co_await nextFrame();
    }
}

// While stop is set, pushForward() does nothing.
Routine HeroController::Bounce(float seconds) {
    co_await wait(seconds);
    stop = false;
}

// The idle clip is passed on with -1, which ends the recursion after one further clip.
Routine HeroController::TutorialPlay(Ref<Object> popup, std::string clip, int next) {
    co_await AnimationExtensions::Play(popup->get<Animation>(), clip, false);
    if (next != 1 && next != 2) co_return;
    const std::string idle = fmt::format("TutorialIdle{}_A", next);
    co_await TutorialPlay(popup, idle, -1);
}
