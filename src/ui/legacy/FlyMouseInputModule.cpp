/*
 * Turns touches, the real mouse or a cursor driven by the arrow keys into pointer events, and the
 * keys into move, submit and cancel events for the selected object. The event system calls
 * UpdateModule first, then ActivateModule or DeactivateModule when the module's state changes,
 * then Process. Each pointer path sets a position and raycasts before press, release and
 * ProcessFlyMove read the hit. The PointerEventData outlives the frame, which is how a release
 * finds the object its press began on.
 */
#include "ui/legacy/FlyMouseInputModule.h"

#include <algorithm>

#include "engine/Engine.h"

namespace {

constexpr float referenceWidth = 1920;
constexpr float doubleClickSeconds = 0.3f, deadZone = 0.6f;

float axis(Key negative, Key positive) {
    return (input().keyHeld(positive) ? 1.f : 0.f) - (input().keyHeld(negative) ? 1.f : 0.f);
}

/// The direction of a move: along the greater part, if it is past the dead zone.
Vec2 moveDirection(Vec2 move) {
    if (std::max(std::abs(move.x), std::abs(move.y)) <= deadZone) return Vec2(0);
    // A tie goes to the vertical: (1, 1) gives (0, 1).
    return std::abs(move.x) > std::abs(move.y) ? Vec2(std::copysign(1.f, move.x), 0) : Vec2(0, std::copysign(1.f, move.y));
}

}  // namespace

// The cursor.

void FlyMouse::describe(Type<FlyMouse>& type) {
    type.field("size", &FlyMouse::size).field("mouserTarget", &FlyMouse::mouserTarget);
}

void FlyMouse::onAwake() { instance = this; }

void FlyMouse::UpdateMousePosition(float delta_x, float delta_y) {
    const Vec3 at = mouserTarget->localPosition();
    mouserTarget->setLocalPosition(
        {std::clamp(at.x + delta_x, 0.f, size.x), std::clamp(at.y + delta_y, 0.f, size.y), at.z});
}

Vec2 FlyMouse::GetMousePosition() const {
    // Width alone sets the scale: on a screen 1280 wide, x = 960 becomes 960 * 1280 / 1920 = 640,
    // and y takes the same factor.
    return Vec2(mouserTarget->localPosition()) * (static_cast<float>(Screen::width()) / referenceWidth);
}

// The module.

void FlyMouseInputModule::describe(Type<FlyMouseInputModule>& type) {
    using Self = FlyMouseInputModule;
    type.field("flyFact", &Self::flyFact)
        .choice("mouseType", &Self::mouseType, "StandardMouse FlyMouse")
        .field("m_InputActionsPerSecond", &Self::m_InputActionsPerSecond)
        .field("m_RepeatDelay", &Self::m_RepeatDelay);
}

void FlyMouseInputModule::ActivateModule() {
    if (!hasFocus) return;
    // However soon after the start, the first move is not held back.
    mPrevActionTime = -m_RepeatDelay;
    lastMoustPosition = currentMousePosition = input().pointer;
    EventSystem& events = *EventSystem::current();
    Object* selection = events.currentSelected() ? events.currentSelected() : events.firstSelected();
    events.setSelected(selection);
}

void FlyMouseInputModule::DeactivateModule() { EventSystem::current()->setSelected(nullptr); }

void FlyMouseInputModule::UpdateModule() {
    if (hasFocus) {
        // Runs before Process, so that processMouse gets the distance of one frame from the two
        // positions.
        lastMoustPosition = currentMousePosition;
        currentMousePosition = input().pointer;
        return;
    }
    // A drag cut off by the loss of focus is ended here, since Process does nothing without focus
    // and would not see the release.
    if (currentInputPointerEvent && currentInputPointerEvent->pointerDrag && currentInputPointerEvent->dragging)
        release(*currentInputPointerEvent, false);
    currentInputPointerEvent = nullptr;
}

PointerEventData& FlyMouseInputModule::GetBaseEventData() {
    if (mouseType == MouseType::StandardMouse) return mouseEventData;
    // Only the first call resets the data; later ones keep it, because a press must last until the
    // frame of its release.
    if (!std::exchange(flyMouseEventDataMade, true)) flyMouseEventData = {};
    flyMouseEventData.used = false;
    return flyMouseEventData;
}

Vec2 FlyMouseInputModule::rawMoveVector() const {
    Vec2 move{axis(Key::Left, Key::Right), axis(Key::Down, Key::Up)};
    if (input().keyDown(Key::Left) || input().keyDown(Key::Right)) move.x = move.x == 0 ? 0 : std::copysign(1.f, move.x);
    if (input().keyDown(Key::Down) || input().keyDown(Key::Up)) move.y = move.y == 0 ? 0 : std::copysign(1.f, move.y);
    return move;
}

Object* FlyMouseInputModule::raycast(PointerEventData& pointer) const {
    // press, release and ProcessFlyMove read the hit from the pointer, so the position must be set
    // before this call.
    pointer.currentHit = EventSystem::current()->raycast(pointer.position);
    return pointer.currentHit.get();
}

void FlyMouseInputModule::Process() {
    if (!hasFocus) return;
    EventSystem& events = *EventSystem::current();
    const bool selectedUsed = UiHandler::send(events.currentSelected(), UiEvent::UpdateSelected);
    // The mouse is always there, on this machine.
    if (!processTouches()) mouseType == MouseType::FlyMouse ? processFlyMouse() : processMouse();
    // Each stage can hold back the next: a selected object that takes UpdateSelected stops
    // navigation, and a move that was taken stops submit and cancel for this frame.
    if (events.sendNavigationEvents && !selectedUsed && !sendMoveEvent()) sendSubmitAndCancel();
}

bool FlyMouseInputModule::processTouches() {
    const auto& touches = input().touches;
    for (const Touch& touch : touches) {
        // The entry is made on the touch's first appearance and kept under its id until the touch
        // ends, so fingers don't mix their presses.
        PointerEventData& pointer = touchData[touch.id];
        pointer.position = touch.position;
        pointer.delta = touch.delta;
        raycast(pointer);
        if (touch.phase == Touch::Phase::Began) {
            ProcessFlyMove(pointer);
            press(pointer);
        }
        if (touch.phase == Touch::Phase::Ended) {
            release(pointer, true);
            // release must come first: it clears currentInputPointerEvent, which may point into
            // this entry.
            touchData.erase(touch.id);
        } else {
            ProcessFlyMove(pointer);
            processDrag(pointer);
        }
    }
    return !touches.empty();
}

void FlyMouseInputModule::processFlyMouse() {
    FlyMouse* cursor = FlyMouse::Instance();
    if (!cursor) return;
    // A step a frame, whatever the frame's length.
    const Vec2 move = rawMoveVector() * flyFact;
    cursor->UpdateMousePosition(move.x, move.y);
    PointerEventData& pointer = GetBaseEventData();
    pointer.position = cursor->GetMousePosition();
    pointer.delta = pointer.scrollDelta = Vec2(0);
    raycast(pointer);
    if (input().keyDown(Key::Enter))
        press(pointer);
    else if (input().keyUp(Key::Enter))
        release(pointer, false);
    ProcessFlyMove(pointer);
}

void FlyMouseInputModule::processMouse() {
    PointerEventData& pointer = mouseEventData;
    pointer.delta = currentMousePosition - lastMoustPosition;
    pointer.position = currentMousePosition;
    currentFocusedObject = raycast(pointer);
    if (input().pointerDown) press(pointer);
    // Tested apart from the press, so a press and release within one frame can still click.
    if (input().pointerUp) release(pointer, false);
    ProcessFlyMove(pointer);
    processDrag(pointer);
    if (input().wheel != 0) {
        pointer.scrollDelta = {0, input().wheel};
        UiHandler::sendUp(pointer.currentHit.get(), UiEvent::Scroll, &pointer);
    }
}

void FlyMouseInputModule::press(PointerEventData& pointer) {
    pointer.eligibleForClick = true;
    pointer.delta = Vec2(0);
    pointer.dragging = false;
    pointer.useDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pressHit = pointer.currentHit;
    Object* pressed = pointer.currentHit.get();
    EventSystem& events = *EventSystem::current();
    if (events.currentSelected() != pressed) events.setSelected(nullptr);

    Object* target = UiHandler::sendUp(pressed, UiEvent::PointerDown, &pointer);
    // When nothing takes PointerDown, the click handler is remembered instead, so that release can
    // match it.
    if (!target) target = UiHandler::handlerAbove(pressed, UiEvent::PointerClick);
    const float now = Time::real();
    // Presses on one target at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1, as the last gap of 0.4
    // is too long.
    if (target && target == pointer.lastPress.get() && now - pointer.clickTime < doubleClickSeconds)
        ++pointer.clickCount;
    else
        pointer.clickCount = 1;
    pointer.clickTime = now;
    pointer.pointerPress = pointer.lastPress = target;
    pointer.rawPointerPress = pressed;
    pointer.pointerDrag = UiHandler::handlerAbove(pressed, UiEvent::Drag);
    if (pointer.pointerDrag) UiHandler::send(pointer.pointerDrag.get(), UiEvent::InitializePotentialDrag, &pointer);
    currentInputPointerEvent = &pointer;
}

void FlyMouseInputModule::release(PointerEventData& pointer, bool isTouch) {
    Object* under = pointer.currentHit.get();
    UiHandler::send(pointer.pointerPress.get(), UiEvent::PointerUp, &pointer);
    Object* clickHandler = UiHandler::handlerAbove(under, UiEvent::PointerClick);
    // A click needs the handler under the pointer to be the one remembered by press; a drag let go
    // elsewhere becomes a Drop.
    if (clickHandler && clickHandler == pointer.pointerPress.get() && pointer.eligibleForClick)
        UiHandler::send(clickHandler, UiEvent::PointerClick, &pointer);
    else if (pointer.pointerDrag && pointer.dragging)
        UiHandler::sendUp(under, UiEvent::Drop, &pointer);

    pointer.eligibleForClick = false;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    // Sent after the Drop and before the drag's fields are cleared, so the handler can still read
    // them.
    if (pointer.pointerDrag && pointer.dragging) UiHandler::send(pointer.pointerDrag.get(), UiEvent::EndDrag, &pointer);
    pointer.dragging = false;
    pointer.pointerDrag = nullptr;

    if (isTouch) {
        // A lifted finger is over nothing, so the object it was on gets its exit here, before the
        // touch's data is erased.
        UiHandler::sendUp(pointer.pointerEnter.get(), UiEvent::PointerExit, &pointer);
        pointer.pointerEnter = nullptr;
    } else if (under != pointer.pointerEnter.get()) {
        ProcessFlyMove(pointer);
    }
    currentInputPointerEvent = isTouch ? nullptr : &pointer;
}

void FlyMouseInputModule::ProcessFlyMove(PointerEventData& pointer) {
    Object* under = pointer.currentHit.get();
    if (under == pointer.pointerEnter.get()) return;
    UiHandler::sendUp(pointer.pointerEnter.get(), UiEvent::PointerExit, &pointer);
    pointer.pointerEnter = under;
    UiHandler::sendUp(under, UiEvent::PointerEnter, &pointer);
}

void FlyMouseInputModule::processDrag(PointerEventData& pointer) {
    if (!pointer.pointerDrag || !pointer.pointerPress) return;
    // Measured from the press, not the last frame, so slow movement adds up: with a threshold of
    // 10, a press at x = 100 begins to drag at x = 110.
    if (!pointer.dragging && glm::distance(pointer.pressPosition, pointer.position) >=
                                 EventSystem::current()->pixelDragThreshold) {
        UiHandler::send(pointer.pointerDrag.get(), UiEvent::BeginDrag, &pointer);
        pointer.dragging = true;
    }
    if (pointer.dragging && pointer.isPointerMoving()) UiHandler::send(pointer.pointerDrag.get(), UiEvent::Drag, &pointer);
}

bool FlyMouseInputModule::sendMoveEvent() {
    const float now = Time::real();
    const Vec2 move = rawMoveVector();
    if (std::abs(move.x) < 1e-6f && std::abs(move.y) < 1e-6f) {
        mConsecutiveMoveCount = 0;
        return false;
    }
    const bool similar = glm::dot(move, mLastMoveVector) > 0;
    // With the default values, a key held from time 0 moves just after 0, 0.5, 0.6 and 0.7
    // seconds: the long delay comes once, after the first move, and then a tenth of a second
    // separates the rest.
    const float wait = similar && mConsecutiveMoveCount == 1 ? m_RepeatDelay : 1 / m_InputActionsPerSecond;
    // False while waiting, so Process still looks at Enter and the back key.
    if (now <= mPrevActionTime + wait) return false;

    const Vec2 direction = moveDirection(move);
    if (direction == Vec2(0)) {
        mConsecutiveMoveCount = 0;
        return false;
    }
    const bool used = UiHandler::send(EventSystem::current()->currentSelected(), UiEvent::Move, nullptr, direction);
    // A turn or reversal starts the count at 1 again, which brings the long delay back.
    mConsecutiveMoveCount = similar ? mConsecutiveMoveCount + 1 : 1;
    mPrevActionTime = now;
    mLastMoveVector = move;
    return used;
}

void FlyMouseInputModule::sendSubmitAndCancel() {
    Object* selected = EventSystem::current()->currentSelected();
    if (!selected) return;
    if (input().keyDown(Key::Enter)) UiHandler::send(selected, UiEvent::Submit);
    if (input().keyDown(Key::Back)) UiHandler::send(selected, UiEvent::Cancel);
}
