/*
 * Routes input to interface elements. Each frame the event system updates its modules, picks one
 * and lets it process input; that module finds the object under the pointer and passes it through
 * `press`, `processMove`, `processDrag` and `release`. These share one `PointerEvent` per pointer,
 * which carries the pressed, hovered and dragged objects from frame to frame, so `event.current`
 * and `event.position` must be up to date before they are called. Key input goes to the selected
 * element instead.
 */
#include "ui/EventSystem.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"

namespace {

constexpr float deadZone = 0.6f;

MoveDirection directionOf(Vec2 move) {
    // A push of (0.5, 0) is too short and gives None. On an exact diagonal the vertical axis wins,
    // so (1, 1) gives Up.
    if (glm::length(move) < deadZone) return MoveDirection::None;
    if (std::abs(move.x) > std::abs(move.y)) return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

void Button::press() {
    // A listener may change the list, for example by closing the dialog that holds the button.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener();
}

void EventSystem::describe(Type<EventSystem>& type) {
    type.field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .field("firstSelected", &EventSystem::firstSelected);
}

void EventSystem::onAwake() {
    current_ = this;
    // Modules are looked for on this same object, so the default one is added only where there is
    // no other.
    if (!object().tryGet<InputModule>()) object().add<PointerInputModule>();
}

void EventSystem::onStart() {
    if (!firstSelected.empty()) firstSelected_ = object().findBelow(firstSelected);
}

void EventSystem::select(Object* element) {
    if (element == selected_.get()) return;
    Handlers::send<SelectionHandler>(selected_.get(), [](SelectionHandler& handler) { handler.onDeselect(); });
    // The old element hears `onDeselect` while it is still the selected one, and the new one is
    // stored before its `onSelect`, so a handler that asks for `selected()` gets the element it
    // belongs to.
    selected_ = element;
    Handlers::send<SelectionHandler>(element, [](SelectionHandler& handler) { handler.onSelect(); });
}

Object* EventSystem::raycast(Vec2 screenPoint) const {
    BoxCollider* hit = Camera::pickTopmost(screenPoint);
    return hit ? &hit->object() : nullptr;
}

void EventSystem::onUpdate() {
    const auto modules = object().getAll<InputModule>();
    // Modules that are not chosen are updated too, which lets them follow the input and be current
    // when their turn comes.
    for (InputModule* module : modules) module->update();
    InputModule* chosen = nullptr;
    for (InputModule* module : modules)
        if (module->supported() && module->wantsActive()) {
            chosen = module;
            break;
        }
    // On a change the old module is deactivated before the new one is activated, as both may
    // change the selection. The new one processes input in the same frame.
    if (chosen != active_.get()) {
        if (active_) active_->deactivate();
        active_ = chosen;
        if (chosen) chosen->activate();
    }
    if (chosen) chosen->process();
}

void InputModule::clearSelection() { eventSystem().select(nullptr); }

void InputModule::press(PointerEvent& event) {
    Object* hit = event.current.get();
    event.eligibleForClick = true;
    event.delta = Vec2(0);
    event.dragging = false;
    event.useDragThreshold = true;
    event.pressPosition = event.position;
    event.pressHit = event.current;
    // A press inside the selected element keeps the selection, even when it lands on a child,
    // because the nearest ancestor with a selection handler is compared. A press elsewhere, or on
    // nothing, clears it.
    if (Handlers::handlerOf<SelectionHandler>(hit) != eventSystem().selected()) clearSelection();

    Object* receiver =
        Handlers::sendUp<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.onPointerDown(event); });
    // An element that takes clicks but not pointer-down must still be remembered as pressed, or
    // `release` would have nothing to match its click against.
    if (!receiver) receiver = Handlers::handlerOf<PointerClickHandler>(hit);

    const float now = Time::real();
    // Presses on one element at 1.0, 1.2 and 1.4 s count 1, 2 and 3, since each is measured from
    // the one before. A next press at 1.8 s starts again at 1.
    if (receiver && receiver == event.lastPress.get() && now - event.clickTime < EventSystem::doubleClickSeconds)
        ++event.clickCount;
    else
        event.clickCount = 1;
    event.clickTime = now;
    event.pointerPress = receiver;
    event.lastPress = receiver;
    event.rawPointerPress = hit;
    event.pointerDrag = Handlers::handlerOf<DragHandler>(hit);
    Handlers::send<DragHandler>(event.pointerDrag.get(), [&](DragHandler& h) { h.onInitializePotentialDrag(event); });
}

void InputModule::release(PointerEvent& event, bool touch) {
    Object* over = event.current.get();
    Handlers::send<PointerUpHandler>(event.pointerPress.get(), [&](PointerUpHandler& h) { h.onPointerUp(event); });
    Object* clickHandler = Handlers::handlerOf<PointerClickHandler>(over);
    // A click needs the release to find the same click handler as the press did, with no drag
    // begun in between. Otherwise a running drag is offered as a drop to what lies under the
    // pointer.
    if (event.pointerPress && clickHandler == event.pointerPress.get() && event.eligibleForClick)
        Handlers::send<PointerClickHandler>(clickHandler, [&](PointerClickHandler& h) { h.onPointerClick(event); });
    else if (event.pointerDrag && event.dragging)
        Handlers::sendUp<DropHandler>(over, [&](DropHandler& h) { h.onDrop(event); });

    event.eligibleForClick = false;
    event.pointerPress = {};
    event.rawPointerPress = {};
    // The drop comes before the end of the drag, and `pointerDrag` is cleared after both, so
    // either handler can still see what was dragged.
    if (event.pointerDrag && event.dragging)
        Handlers::send<DragHandler>(event.pointerDrag.get(), [&](DragHandler& h) { h.onEndDrag(event); });
    event.dragging = false;
    event.pointerDrag = {};

    // A lifted finger is over nothing any more, so its hovered element gets an exit and is
    // forgotten. A mouse stays where it is and goes on hovering.
    if (touch) {
        Handlers::sendUp<PointerExitHandler>(event.pointerEnter.get(),
                                             [&](PointerExitHandler& h) { h.onPointerExit(event); });
        event.pointerEnter = {};
    } else if (over != event.pointerEnter.get()) {
        moveEnter(event, over);
    }
}

void InputModule::moveEnter(PointerEvent& event, Object* entered) {
    if (entered == event.pointerEnter.get()) return;
    Handlers::send<PointerExitHandler>(event.pointerEnter.get(),
                                       [&](PointerExitHandler& h) { h.onPointerExit(event); });
    event.pointerEnter = entered;
    Handlers::send<PointerEnterHandler>(entered, [&](PointerEnterHandler& h) { h.onPointerEnter(event); });
}

void InputModule::processMove(PointerEvent& event) { moveEnter(event, event.current.get()); }

void InputModule::processDrag(PointerEvent& event) {
    // An element may take drags without taking the press.
    if (!event.pointerDrag) return;
    // Measured from where the press began, not from the last frame, so slow movement adds up. With
    // a threshold of 10, a pointer 6 away is still clicking and at 12 it is dragging; from then on
    // it drags even if it comes back.
    const float moved = glm::length(event.position - event.pressPosition);
    if (!event.dragging && (!event.useDragThreshold || moved >= eventSystem().pixelDragThreshold)) {
        event.dragging = true;
        event.eligibleForClick = false;
    }
    if (event.dragging) Handlers::send<DragHandler>(event.pointerDrag.get(), [&](DragHandler& h) { h.onDrag(event); });
}

bool InputModule::updateSelected() {
    bool used = false;
    Handlers::send<SelectionHandler>(eventSystem().selected(), [&](SelectionHandler& h) { h.onUpdateSelected(used); });
    return used;
}

// Sends a move at most once per interval and returns whether a handler used it. With the default
// rates a held direction moves at once, again after about 0.5 s, and then about every 0.1 s.
// Letting go resets the count, so that the next press does not have to sit through the long delay.
bool InputModule::moveSelection(Vec2 move, float time) {
    if (std::abs(move.x) < 1e-5f && std::abs(move.y) < 1e-5f) {
        consecutiveMoves = 0;
        return false;
    }
    // The first repeat waits longer; a turn, or a new press, only the repeat time.
    const bool similar = glm::dot(move, lastMoveVector) > 0;
    const float wait = similar && consecutiveMoves == 1 ? repeatDelay : 1 / inputActionsPerSecond;
    if (time <= prevActionTime + wait) return false;

    AxisEvent axis{directionOf(move)};
    if (axis.moveDir == MoveDirection::None) {
        consecutiveMoves = 0;
        return false;
    }
    Handlers::send<MoveHandler>(eventSystem().selected(), [&](MoveHandler& h) { h.onMove(axis); });
    consecutiveMoves = similar ? consecutiveMoves + 1 : 1;
    prevActionTime = time;
    lastMoveVector = move;
    return axis.used;
}

bool InputModule::submitToSelected(bool submit, bool cancel) {
    Object* selected = eventSystem().selected();
    if (!selected) return false;
    if (submit) Handlers::send<SubmitHandler>(selected, [](SubmitHandler& h) { h.onSubmit(); });
    if (cancel) Handlers::send<CancelHandler>(selected, [](CancelHandler& h) { h.onCancel(); });
    // Tells that a key was pressed while something was selected, not that a handler took it.
    return submit || cancel;
}

void PointerInputModule::process() {
    if (!hasFocus()) return;
    const bool usedBySelection = updateSelected();
    const InputState& player = input();
    // The delta needs the old position, so it is taken before that is overwritten.
    pointer_.delta = player.pointer - pointer_.position;
    pointer_.position = player.pointer;
    pointer_.current = eventSystem().raycast(player.pointer);
    if (player.pointerDown) press(pointer_);
    if (player.pointerUp) release(pointer_);
    processMove(pointer_);
    // When the release falls in the same frame, `pointerDrag` has already been cleared and this
    // does nothing.
    if (player.pointerHeld) processDrag(pointer_);
    if (eventSystem().sendNavigationEvents && !usedBySelection) {
        const Vec2 move{static_cast<float>(player.keyDown(Key::Right)) - static_cast<float>(player.keyDown(Key::Left)),
                        static_cast<float>(player.keyDown(Key::Up)) - static_cast<float>(player.keyDown(Key::Down))};
        if (!moveSelection(move, Time::real())) submitToSelected(player.keyDown(Key::Enter), false);
    }
}
