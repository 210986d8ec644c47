#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"

class BoxCollider;

/// What a screen counts as a tap, and how its buttons answer a press.
struct TapRules {
    /// A tap takes less real time than this, and ends nearer than this to its press, in x and in y.
    float seconds = noLimit, pixels = noLimit;
    /// The factor by which a pressed object is scaled.
    float pressedScale = 0.8f;
    /// The names of the objects that are scaled. With none, those tagged "Button" are.
    std::vector<std::string_view> scaled = {};
    /// Finds the collider at a screen point. By default the cameras are asked from the topmost down.
    std::function<BoxCollider*(Vec2)> pick = {};
};

/// Follows the pointer from a press on a collider to its release.
class TapTracker {
public:
    explicit TapTracker(TapRules rules = {}) : rules_(std::move(rules)) {}

    /// Call it every frame. True in the frame of a release on the name that was pressed, within the rules' limits.
    bool update();
    /// The same for a dialog that has captured the input.
    bool update(const InputState& state);
    /// Forgets the press, and gives its object its scale back.
    void cancel();
    /// The name of the collider at a screen point, or "".
    std::string nameAt(Vec2 screenPoint) const;

    /// The names under the last press and the last release; "" for nothing.
    std::string clickedItem, releasedItem;
    /// The object under the last press.
    Ref<Object> pressed;

private:
    BoxCollider* pick(Vec2 screenPoint) const;
    void press(Vec2 pointer);
    bool release(Vec2 pointer);

    TapRules rules_;
    bool held_ = false;
    float pressTime_ = 0;
    Vec2 pressPoint_{0};
    Ref<Object> scaled_;
    Vec3 originalScale_{1};
};
