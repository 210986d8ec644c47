#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

/// What an interface element hears of the pointer.
struct PointerEventData {
    /// Pixels from the bottom left.
    Vec2 position{0};
    /// Clicks in a row, each within 0.3 s of the last on the same element.
    int clickCount = 0;
    Ref<Object> pressed{};
};

/// A component that answers a click on its object's collider.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEventData& event) = 0;
};

/// A button of the interface: its listeners run, in order, on every click.
class Button : public Component, public PointerClickHandler {
public:
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    void onPointerClick(const PointerEventData& event) override;

private:
    std::vector<std::function<void()>> listeners_;
};

/// Turns the pointer into clicks on interface elements: a press and a release on the same collider, found by the
/// cameras from the topmost down, is a click for every click handler of its object. One per scene is enough.
class EventSystem : public Component {
public:
    static constexpr float doubleClickSeconds = 0.3f;

    /// Sends a click to the handlers of `target`, as a tap would.
    static void click(Object& target, PointerEventData event);

private:
    void onUpdate() override;

    PointerEventData event_;
    Ref<Object> lastClicked_;
    float lastClickTime_ = -1;
};
