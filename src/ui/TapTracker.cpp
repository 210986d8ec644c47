/*
 * Turns pointer states into taps: a press records name, object, time and point and may scale the
 * object, and a release is judged against that record. Only one press is remembered, so press and
 * release both go through cancel(), as does a frame in which the pointer is no longer held.
 */
#include "ui/TapTracker.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"

bool TapTracker::update() { return update(input()); }

bool TapTracker::update(const InputState& state) {
    if (state.pointerDown) press(state.pointer);
    if (state.pointerUp) return release(state.pointer);
    // A dialog over the game has taken the release.
    if (!state.pointerHeld) cancel();
    return false;
}

void TapTracker::cancel() {
    held_ = false;
    if (scaled_) scaled_->setLocalScale(originalScale_);
    scaled_ = nullptr;
}

BoxCollider* TapTracker::pick(Vec2 screenPoint) const {
    return rules_.pick ? rules_.pick(screenPoint) : Camera::pickTopmost(screenPoint);
}

std::string TapTracker::nameAt(Vec2 screenPoint) const {
    const BoxCollider* box = pick(screenPoint);
    return box ? box->name() : std::string();
}

void TapTracker::press(Vec2 pointer) {
    // A second press without a release would otherwise save the shrunken scale as the original:
    // 0.8 of 0.8 leaves 0.64.
    cancel();
    const BoxCollider* box = pick(pointer);
    pressed = box ? &box->object() : nullptr;
    clickedItem = box ? box->name() : std::string();
    held_ = box != nullptr;
    pressTime_ = Time::real();
    pressPoint_ = pointer;

    if (!box || !(rules_.scaled.empty() ? box->hasTag("Button") : std::ranges::count(rules_.scaled, clickedItem) > 0))
        return;
    scaled_ = pressed;
    originalScale_ = scaled_->localScale();
    scaled_->setLocalScale(originalScale_ * rules_.pressedScale);
}

bool TapTracker::release(Vec2 pointer) {
    const bool wasHeld = held_;
    // Both sizes count, or a press near the rim would miss the button that shrank or grew under it.
    releasedItem = nameAt(pointer);
    cancel();
    if (releasedItem != clickedItem) releasedItem = nameAt(pointer);

    const Vec2 moved = glm::abs(pointer - pressPoint_);
    // wasHeld rules out a press and a release that both hit nothing, since their names are equal,
    // both being empty.
    return wasHeld && releasedItem == clickedItem && Time::real() - pressTime_ < rules_.seconds &&
           std::max(moved.x, moved.y) < rules_.pixels;
}
