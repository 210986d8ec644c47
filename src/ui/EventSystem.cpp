#include "ui/EventSystem.h"

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"

namespace {

Object* under(Vec2 point) {
    BoxCollider* hit = Camera::pickTopmost(point);
    return hit ? &hit->object() : nullptr;
}

}  // namespace

void Button::onPointerClick(const PointerEventData&) {
    // A listener may change the list, for example by closing the dialog that holds the button.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener();
}

void EventSystem::click(Object& target, PointerEventData event) {
    for (auto* handler : target.getAll<PointerClickHandler>()) handler->onPointerClick(event);
}

void EventSystem::onUpdate() {
    const InputState& player = input();
    if (player.pointerDown) {
        event_.position = player.pointer;
        event_.pressed = under(player.pointer);
    }
    if (!player.pointerUp || !event_.pressed) return;
    Object* released = under(player.pointer);
    Ref<Object> pressed = std::exchange(event_.pressed, {});
    if (!released || released != pressed.get()) return;

    const float now = Time::real();
    event_.clickCount = lastClicked_.get() == released && now - lastClickTime_ < doubleClickSeconds ? event_.clickCount + 1 : 1;
    lastClicked_ = released;
    lastClickTime_ = now;
    event_.position = player.pointer;
    click(*released, event_);
}
