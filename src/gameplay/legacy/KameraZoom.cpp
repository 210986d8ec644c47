/*
 * Changes the selected camera's size by a fixed step in each frame in which exactly two touches
 * both move fast enough.
 */
#include "gameplay/legacy/KameraZoom.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

void KameraZoom::describe(Type<KameraZoom>& type) {
    type.field("selectedCamera", &KameraZoom::selectedCamera)
        .field("speed", &KameraZoom::speed)
        .field("minPinchSpeed", &KameraZoom::minPinchSpeed)
        .field("varianceInDistances", &KameraZoom::varianceInDistances);
}

void KameraZoom::onUpdate() {
    constexpr float nearest = 5, farthest = 10;
    const auto& touches = input().touches;
    const auto pinches = [this](const Touch& touch) {
        return touch.phase == Touch::Phase::Moved && glm::length(touch.delta) / Time::frameSeconds > minPinchSpeed;
    };
    if (touches.size() != 2 || !std::ranges::all_of(touches, pinches)) return;

    const Vec2 apart = touches[0].position - touches[1].position;
    // Taking back both deltas gives the previous distance: fingers 300 apart that each moved 10
    // outward were 280 apart, so the spread is 20.
    const float spread = glm::length(apart) - glm::length(apart - touches[0].delta + touches[1].delta);
    // With a variance of 5, only a spread of -4 or less enlarges the size.
    const auto change = static_cast<float>(spread + varianceInDistances <= 1 ? speed : -speed);
    selectedCamera->size = std::clamp(selectedCamera->size + change, nearest, farthest);
}
