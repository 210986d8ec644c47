/*
 * Delivers interface events to handlers and keeps the selected object. UiHandler finds receivers
 * by climbing from a target through its parents, or asks the target alone; EventSystem picks the
 * object under a point, tracks the selection and drives the input module on its own object.
 */
#include "ui/legacy/UiEvents.h"

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "ui/legacy/FlyMouseInputModule.h"

Object* UiHandler::handlerAbove(Object* target, UiEvent kind) {
    // Starts with the target itself; a null target gives null.
    for (Object* at = target; at; at = at->parent())
        if (const auto* handler = at->tryGet<UiHandler>(); handler && handler->live() && handler->takes(kind)) return at;
    return nullptr;
}

Object* UiHandler::sendUp(Object* target, UiEvent kind, PointerEventData* pointer, Vec2 direction) {
    Object* receiver = handlerAbove(target, kind);
    if (receiver) receiver->get<UiHandler>().handle(kind, pointer, direction);
    return receiver;
}

bool UiHandler::send(Object* target, UiEvent kind, PointerEventData* pointer, Vec2 direction) {
    // No climbing here: the result tells whether the target itself took the event.
    auto* handler = target ? target->tryGet<UiHandler>() : nullptr;
    if (!handler || !handler->live() || !handler->takes(kind)) return false;
    handler->handle(kind, pointer, direction);
    return true;
}

void EventSystem::describe(Type<EventSystem>& type) {
    type.field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject)
        .field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .field("eventCamera", &EventSystem::eventCamera);
}

void EventSystem::onAwake() { instance = this; }

void EventSystem::onDestroy() {
    // Another event system may have woken in the meantime, and its claim must stand.
    if (instance.get() == this) instance = nullptr;
}

void EventSystem::setSelected(Object* object) {
    if (selected.get() == object) return;
    // Deselect goes out while the old object is still the selected one, Select once the new one
    // is.
    UiHandler::send(selected.get(), UiEvent::Deselect);
    selected = object;
    UiHandler::send(object, UiEvent::Select);
}

Object* EventSystem::raycast(Vec2 screenPoint) const {
    const Camera& camera = eventCamera ? *eventCamera : Camera::main();
    BoxCollider* hit = camera.pick(screenPoint);
    return hit ? &hit->object() : nullptr;
}

void EventSystem::onUpdate() {
    auto* module = object().tryGet<FlyMouseInputModule>();
    if (!module) return;
    // Comes before the activation check, so it also runs while the module is inactive.
    module->UpdateModule();
    const bool wanted = module->IsModuleSupported() && module->ShouldActivateModule();
    if (wanted != moduleActive) {
        moduleActive = wanted;
        wanted ? module->ActivateModule() : module->DeactivateModule();
    }
    if (moduleActive) module->Process();
}
