#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

class InputModule;

/// What an interface element hears of a pointer: the mouse, a finger, or a cursor moved by the keys.
struct PointerEvent {
    Vec2 position{0}, delta{0}, pressPosition{0}, scrollDelta{0};
    /// The mouse's button, or left for a finger and the cursor.
    MouseButton button = MouseButton::Left;
    /// Clicks in a row, each within 0.3 s of the last on the same element.
    int clickCount = 0;
    float clickTime = -1;
    bool eligibleForClick = false, dragging = false, useDragThreshold = true, used = false;
    /// What is under the pointer now, and what it went down on.
    Ref<Object> current{}, pressHit{};
    /// The element that took the press, the object it went down on, the one it is over, and the one it drags.
    Ref<Object> pointerPress{}, rawPointerPress{}, pointerEnter{}, pointerDrag{}, lastPress{};
};

enum class MoveDirection { Left, Up, Right, Down, None };

struct AxisEvent {
    MoveDirection moveDir = MoveDirection::None;
    bool used = false;
};

// What interface elements may answer. A component takes a part by deriving from its handler.
struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEvent& event) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEvent& event) = 0;
};
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEvent& event) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEvent& event) = 0;
};
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEvent&) {}
    virtual void onDrag(PointerEvent&) {}
    virtual void onEndDrag(PointerEvent&) {}
};
struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void onDrop(PointerEvent& event) = 0;
};
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void onScroll(PointerEvent& event) = 0;
};
struct SelectionHandler {
    virtual ~SelectionHandler() = default;
    virtual void onUpdateSelected(bool& used) { (void)used; }
    virtual void onSelect() {}
    virtual void onDeselect() {}
};
struct MoveHandler {
    virtual ~MoveHandler() = default;
    virtual void onMove(AxisEvent& event) = 0;
};
struct SubmitHandler {
    virtual ~SubmitHandler() = default;
    virtual void onSubmit() = 0;
};
struct CancelHandler {
    virtual ~CancelHandler() = default;
    virtual void onCancel() = 0;
};

/// Delivers interface events to the handlers of an object, or of the nearest ancestor that has one.
namespace Handlers {

template <class Handler>
bool send(Object* target, const std::function<void(Handler&)>& call) {
    if (!target || !target->active()) return false;
    const auto handlers = target->getAll<Handler>();
    for (Handler* handler : handlers) call(*handler);
    return !handlers.empty();
}

/// The object that took it, or none.
template <class Handler>
Object* sendUp(Object* target, const std::function<void(Handler&)>& call) {
    for (Object* at = target; at; at = at->parent())
        if (send<Handler>(at, call)) return at;
    return nullptr;
}

/// The nearest object, from `target` up, that has such a handler.
template <class Handler>
Object* handlerOf(Object* target) {
    for (Object* at = target; at; at = at->parent())
        if (!at->getAll<Handler>().empty()) return at;
    return nullptr;
}

}  // namespace Handlers

/// A button of the interface: its listeners run, in order, on every click.
class Button : public Component, public PointerClickHandler, public SubmitHandler {
public:
    void addListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    void onPointerClick(const PointerEvent&) override { press(); }
    void onSubmit() override { press(); }

private:
    void press();

    std::vector<std::function<void()>> listeners_;
};

/// Keeps the selected element and runs the input module of its object: the first enabled one that should be active.
/// Without a module of its own it turns presses and releases of the pointer into clicks. One per scene is enough.
class EventSystem : public Component {
public:
    static void describe(Type<EventSystem>& type);
    static Ref<EventSystem> current() { return current_; }

    static constexpr float doubleClickSeconds = 0.3f;

    Object* selected() const { return selected_.get(); }
    Object* firstSelection() const { return firstSelected_.get(); }
    void select(Object* element);
    /// The element under a screen point, from the topmost camera down; none when there is nothing.
    Object* raycast(Vec2 screenPoint) const;

    bool sendNavigationEvents = true;
    float pixelDragThreshold = 10;
    std::string firstSelected;

private:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override { focused_ = !paused; }

    friend class InputModule;
    bool focused_ = true;
    static inline Ref<EventSystem> current_;
    Ref<Object> selected_, firstSelected_;
    Ref<InputModule> active_;
};

/// Turns some input into interface events for the event system of its object.
class InputModule : public Component {
public:
    /// Every frame while it is the active one.
    virtual void process() = 0;
    /// Every frame, active or not.
    virtual void update() {}
    virtual bool wantsActive() const { return enabled() && live(); }
    virtual bool supported() const { return true; }
    virtual void activate() {}
    virtual void deactivate() {}

protected:
    EventSystem& eventSystem() const { return get<EventSystem>(); }
    bool hasFocus() const { return eventSystem().focused_; }

    // The pointer's part, for modules that have a pointer.
    /// A press: the click and drag bookkeeping, pointer-down up the hierarchy, and click counting.
    void press(PointerEvent& event);
    /// A release: pointer-up, a click or a drop, the end of a drag, and enter and exit as for a mouse.
    void release(PointerEvent& event, bool touch = false);
    /// Enter and exit events as the object under the pointer changes.
    void processMove(PointerEvent& event);
    void processDrag(PointerEvent& event);
    /// Sends enter and exit between the old enter target and `entered`.
    void moveEnter(PointerEvent& event, Object* entered);
    void clearSelection();
    /// Moves, submits and cancels on the selected element, from the arrow keys, Enter and Back.
    bool moveSelection(Vec2 move, float time);
    bool submitToSelected(bool submit, bool cancel);
    bool updateSelected();

    int consecutiveMoves = 0;
    Vec2 lastMoveVector{0};
    float prevActionTime = 0;
    float inputActionsPerSecond = 10, repeatDelay = 0.5f;
};

/// The module an event system has when it has no other: the mouse or a finger, clicks and drags, and keys for the
/// selected element.
class PointerInputModule : public InputModule {
public:
    void process() override;

protected:
    PointerEvent pointer_;
};
