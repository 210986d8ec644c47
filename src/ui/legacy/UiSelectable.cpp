/*
 * Turns pointer and navigation events into the scale, highlight and message of a button. Events
 * set hovered or pressed, move the selection or send the callback, and each call of handle ends by
 * working the scale out afresh from the flags. onAwake has to run first, since the scales set
 * later are multiples of the size it records.
 */
#include "ui/legacy/UiSelectable.h"

#include "engine/Engine.h"

namespace {

constexpr float hoverScale = 1.1f, pressScale = 0.9f;

}  // namespace

void UiSelectable::describe(Type<UiSelectable>& type) {
    using Self = UiSelectable;
    type.field("up", &Self::up)
        .field("down", &Self::down)
        .field("left", &Self::left)
        .field("right", &Self::right)
        .field("callbackObject", &Self::callbackObject)
        .field("callback", &Self::callback);
}

void UiSelectable::onAwake() {
    restScale = object().localScale();
    if (Object* highlight = object().find("Highlight")) highlight->setActive(false);
}

bool UiSelectable::takes(UiEvent kind) const {
    switch (kind) {
        case UiEvent::PointerEnter:
        case UiEvent::PointerExit:
        case UiEvent::PointerDown:
        case UiEvent::PointerUp:
        case UiEvent::PointerClick:
        case UiEvent::Select:
        case UiEvent::Deselect:
        case UiEvent::Move:
        case UiEvent::Submit: return true;
        default: return false;
    }
}

void UiSelectable::handle(UiEvent kind, PointerEventData* pointer, Vec2 direction) {
    switch (kind) {
        case UiEvent::PointerEnter: hovered = true; break;
        case UiEvent::PointerExit: hovered = false; break;
        case UiEvent::PointerDown: pressed = true; break;
        case UiEvent::PointerUp: pressed = false; break;
        case UiEvent::PointerClick:
        case UiEvent::Submit:
            // Stored before the message goes out, so that a receiver can read it; a submit without
            // a pointer counts as one click.
            clickCount = pointer ? pointer->clickCount : 1;
            if (callbackObject && !callback.empty()) callbackObject->send(callback);
            break;
        case UiEvent::Select:
        case UiEvent::Deselect:
            if (Object* highlight = object().find("Highlight")) highlight->setActive(kind == UiEvent::Select);
            break;
        case UiEvent::Move: {
            // Sideways wins over up and down: (1, 1) goes right.
            const Ref<Object>& next = direction.x > 0 ? right : direction.x < 0 ? left : direction.y > 0 ? up : down;
            // setSelected tells both elements, so the highlights change in their own handlers.
            if (next && EventSystem::current()) EventSystem::current()->setSelected(next.get());
            break;
        }
        default: break;
    }
    showScale();
}

void UiSelectable::showScale() {
    // Pressed outranks hovered: a button held under the pointer shows at 0.9 of its rest size, not
    // 1.1.
    object().setLocalScale(restScale * (pressed ? pressScale : hovered ? hoverScale : 1.f));
}
