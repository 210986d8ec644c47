/*
 * Shows a press on the object under the pointer by shrinking and darkening it, restores it on
 * release, and logs a click if the same name is still there. One scale and one colour are
 * remembered, for one pressed object at a time.
 */
#include "ui/legacy/ButtonsScript.h"

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

constexpr float pressedScale = 0.8f, darkening = 0.2f, rayLength = 500;

Object* objectAt(Vec2 screenPoint) {
    const Object& camera = sceneObject("Main Camera");
    const BoxCollider* box = camera.get<Camera>().pick(screenPoint);
    return box && box->depth() - camera.position().z <= rayLength ? &box->object() : nullptr;
}

}  // namespace

std::string ButtonsScript::RaycastFunct(Vec2 v) {
    const Object* hit = objectAt(v);
    return hit ? hit->name() : std::string();
}

// Onoff 1 saves the look and changes it; any other value puts the saved look back, and so needs an
// earlier 1 on the same object.
void ButtonsScript::AnimateButton(Object& btn, int Onoff) {
    if (btn.name() == "PlayerName") return;
    auto* renderer = btn.tryGet<Renderer>();
    if (Onoff != 1) {
        btn.setLocalScale(scaleSave);
        if (renderer) renderer->color = save;
        return;
    }
    scaleSave = btn.localScale();
    btn.setLocalScale(scaleSave * pressedScale);
    if (!renderer) return;
    save = renderer->color;
    renderer->color = {save.r - darkening, save.g - darkening, save.b - darkening, save.a};
}

void ButtonsScript::onUpdate() {
    if (input().pointerDown) {
        pressed_ = objectAt(input().pointer);
        clickedOn = pressed_ ? pressed_->name() : std::string();
        if (pressed_) AnimateButton(*pressed_, 1);
    }
    if (input().pointerUp && pressed_) {
        AnimateButton(*pressed_, 2);
        // Looked up after the object has its full size again, and by name, so another object of
        // the same name counts too.
        if (RaycastFunct(input().pointer) == clickedOn) logDebug("A button was clicked");
    }
}
