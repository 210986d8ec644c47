/*
 * Drives the interface from touches, from the mouse, or from a cursor that the arrow keys push
 * around. `FlyMouse` holds that cursor's position in layout units and converts it to screen
 * pixels; the module reads it and turns the submit button into presses and releases at that point.
 * Touches come first, and the mouse or cursor is handled only in frames without one. Each pointer
 * has its own `PointerEvent` that lasts between frames, and `currentInputPointerEvent` points at
 * the one used last, so that its drag can be ended when focus is lost.
 */
#include "ui/FlyMouseInputModule.h"

#include <span>

#include "engine/Engine.h"

namespace {

/// The width that the interface is laid out for.
constexpr float referenceWidth = 1920;

struct AxisKeys {
    Key negative, positive;
};

// The input configuration: two axes on the arrow keys, and two buttons.
const std::map<std::string, AxisKeys, std::less<>> axes{{"Horizontal", {Key::Left, Key::Right}},
                                                        {"Vertical", {Key::Down, Key::Up}}};
const std::map<std::string, Key, std::less<>> buttons{{"Submit", Key::Enter}, {"Cancel", Key::Back}};

}  // namespace

void FlyMouse::describe(Type<FlyMouse>& type) {
    type.field("size", &FlyMouse::size).field("mouserTarget", &FlyMouse::mouserTarget);
}

void FlyMouse::onAwake() {
    instance = this;
    if (!mouserTarget.empty()) cursor_ = object().findBelow(mouserTarget);
}

void FlyMouse::UpdateMousePosition(float delta_x, float delta_y) {
    // The position runs from (0, 0) to `size`, so the cursor stops at the edges.
    anchored_ = glm::clamp(anchored_ + Vec2(delta_x, delta_y), Vec2(0), size);
    if (cursor_) {
        const Vec3 at = cursor_->localPosition();
        // The stored position counts from a corner, the object's from the centre: with a size of
        // 1920 by 1080, (0, 0) is placed at (-960, -540). The depth is kept.
        cursor_->setLocalPosition({anchored_ - size / 2.f, at.z});
    }
}

// On a screen 1280 wide, 960 becomes 640. Both axes use the scale of the width.
Vec2 FlyMouse::GetMousePosition() const { return anchored_ * (static_cast<float>(Screen::width()) / referenceWidth); }

void FlyMouseInputModule::describe(Type<FlyMouseInputModule>& type) {
    type.field("flyFact", &FlyMouseInputModule::flyFact)
        .choice("mouseType", &FlyMouseInputModule::mouseType, "StandardMouse FlyMouse")
        .field("m_HorizontalAxis", &FlyMouseInputModule::m_HorizontalAxis)
        .field("m_VerticalAxis", &FlyMouseInputModule::m_VerticalAxis)
        .field("m_SubmitButton", &FlyMouseInputModule::m_SubmitButton)
        .field("m_CancelButton", &FlyMouseInputModule::m_CancelButton)
        .field("m_InputActionsPerSecond", &FlyMouseInputModule::inputActionsPerSecond)
        .field("m_RepeatDelay", &FlyMouseInputModule::repeatDelay);
}

float FlyMouseInputModule::axis(const std::string& name) const {
    const auto found = axes.find(name);
    // An axis name that is not in the table reads as an axis at rest.
    if (found == axes.end()) return 0;
    // With both keys held the two cancel out to 0.
    return static_cast<float>(input().keyHeld(found->second.positive)) -
           static_cast<float>(input().keyHeld(found->second.negative));
}

bool FlyMouseInputModule::buttonDown(const std::string& name) const {
    const auto found = buttons.find(name);
    return found != buttons.end() && input().keyDown(found->second);
}

bool FlyMouseInputModule::buttonUp(const std::string& name) const {
    const auto found = buttons.find(name);
    return found != buttons.end() && input().keyUp(found->second);
}

// The keys give whole values already, so the value of the frame in which one goes down is its own sign.
Vec2 FlyMouseInputModule::rawMoveVector() const { return {axis(m_HorizontalAxis), axis(m_VerticalAxis)}; }

void FlyMouseInputModule::activate() {
    if (!hasFocus()) return;
    // Both positions are set alike, so the time spent inactive does not show up as one large mouse
    // movement.
    lastMoustPosition = currentMousePosition = input().mouse;
    EventSystem& events = eventSystem();
    // An existing selection is kept, and the configured first element is used only when there is
    // none.
    events.select(events.selected() ? events.selected() : events.firstSelection());
}

void FlyMouseInputModule::deactivate() { clearSelection(); }

void FlyMouseInputModule::update() {
    if (hasFocus()) {
        // This runs before `process` in the same frame, so the two positions there span exactly
        // one frame of movement.
        lastMoustPosition = currentMousePosition;
        currentMousePosition = input().mouse;
        return;
    }
    // The release of a button may go unseen without focus, so a running drag is ended here and its
    // element gets `onEndDrag`.
    if (currentInputPointerEvent && currentInputPointerEvent->pointerDrag && currentInputPointerEvent->dragging)
        release(*currentInputPointerEvent);
    currentInputPointerEvent = nullptr;
}

void FlyMouseInputModule::process() {
    if (!hasFocus()) return;
    const bool usedBySelection = updateSelected();
    if (!processTouches()) {
        if (mouseType == MouseType::FlyMouse)
            processFlyMouse();
        else
            processMouse();
    }
    if (!eventSystem().sendNavigationEvents || usedBySelection) return;
    if (!moveSelection(rawMoveVector(), Time::real()))
        submitToSelected(buttonDown(m_SubmitButton), buttonDown(m_CancelButton));
}

bool FlyMouseInputModule::processTouches() {
    bool any = false;
    for (const Touch& touch : input().touches) {
        // The mouse has its own part, and the wheel's two made-up fingers are no one's.
        if (touch.id <= 0) continue;
        any = true;
        // The first sight of a finger creates its record, and later frames find the same one by
        // the finger's id, with its press and drag still in it.
        PointerEvent& event = touchEvents[touch.id];
        event.position = touch.position;
        event.delta = touch.delta;
        event.current = eventSystem().raycast(touch.position);
        if (touch.phase == Touch::Phase::Began) {
            // The element hears that the finger entered before it hears the press, in the order a
            // mouse would give.
            moveEnter(event, event.current.get());
            press(event);
            currentInputPointerEvent = &event;
        }
        if (touch.phase == Touch::Phase::Ended) {
            release(event, true);
            // The pointer is cleared before the record it may refer to is erased. After that
            // `event` is gone as well, so the loop must move on without touching it.
            currentInputPointerEvent = nullptr;
            touchEvents.erase(touch.id);
            continue;
        }
        processMove(event);
        processDrag(event);
    }
    return any;
}

void FlyMouseInputModule::processFlyMouse() {
    const auto cursor = FlyMouse::Instance();
    if (!cursor) return;
    // `flyFact` is the cursor's step per frame in layout units: at 8, holding Right moves it 8 to
    // the right each time.
    const Vec2 move = rawMoveVector() * flyFact;
    cursor->UpdateMousePosition(move.x, move.y);

    PointerEvent& event = flyMouseEventData;
    event.used = false;
    event.position = cursor->GetMousePosition();
    event.delta = event.scrollDelta = Vec2(0);
    // The raycast uses the position just moved to, so a press in this frame lands on what the
    // cursor is over now.
    event.current = eventSystem().raycast(event.position);
    if (buttonDown(m_SubmitButton)) {
        press(event);
        currentInputPointerEvent = &event;
    } else if (buttonUp(m_SubmitButton)) {
        release(event);
        currentInputPointerEvent = &event;
    }
    processMove(event);
}

void FlyMouseInputModule::processMouse() {
    // The three buttons share one position, so one raycast serves them all.
    Object* hit = eventSystem().raycast(currentMousePosition);
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        PointerEvent& event = mouseEventData.at(static_cast<std::size_t>(button));
        event.button = button;
        event.position = currentMousePosition;
        event.delta = currentMousePosition - lastMoustPosition;
        event.scrollDelta = Vec2(0);
        event.current = hit;
    }
    PointerEvent& left = mouseEventData[0];
    currentFocusedObject = left.current;
    processMouseButton(left);
    // Only the left button's record tracks hovering. Doing it for each button would send an
    // element its enter and exit three times.
    processMove(left);
    processDrag(left);
    for (PointerEvent& other : std::span(mouseEventData).subspan(1)) {
        processMouseButton(other);
        processDrag(other);
    }
    if (input().wheel != 0) {
        // The wheel's value is set just for this event, as the loop above resets it each frame.
        // The scroll goes to the nearest ancestor that handles it, so a list scrolls with the
        // pointer over one of its items.
        left.scrollDelta = {0, input().wheel};
        Handlers::sendUp<ScrollHandler>(left.current.get(), [&](ScrollHandler& h) { h.onScroll(left); });
    }
}

void FlyMouseInputModule::processMouseButton(PointerEvent& event) {
    if (input().mouseDown(event.button)) {
        press(event);
        currentInputPointerEvent = &event;
    } else if (input().mouseUp(event.button)) {
        release(event);
        currentInputPointerEvent = &event;
    }
}
