/*
 * Checks the pointer against the element's rectangle each frame, turning a crossing into OnOver or
 * OnOut and a press inside into OnClick. Both crossings call UpdateImage, which takes the sprite
 * from the derived class's picture().
 */
#include "ui/legacy/HoverButton.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "ui/ScreenRect.h"
#include "ui/legacy/ScreenElement.h"

void HoverButton::describe(Type<HoverButton>& type) {
    type.field("labelColor", &HoverButton::labelColor)
        .field("callbackObject", &HoverButton::callbackObject)
        .field("callback", &HoverButton::callback)
        .method("OnOver", &HoverButton::OnOver)
        .method("OnOut", &HoverButton::OnOut)
        .method("OnClick", &HoverButton::OnClick);
}

void HoverButton::OnOver() {
    over = true;
    UpdateImage();
}

void HoverButton::OnOut() {
    over = false;
    UpdateImage();
}

void HoverButton::OnClick() {
    if (callbackObject) callbackObject->send(callback);
}

void HoverButton::UpdateImage() { get<SpriteRenderer>().sprite = picture(); }

void HoverButton::onAwake() {
    if (const auto labels = object().getAllBelow<TextMesh>(); !labels.empty()) labels.front()->color = labelColor;
    UpdateImage();
}

void HoverButton::onUpdate() {
    const bool inside = holdsPixel(get<ScreenElement>().screenRect(), input().pointer);
    // Runs before the press, so a pointer that arrives and presses in one frame already counts as
    // over when OnClick runs.
    if (inside != over) inside ? OnOver() : OnOut();
    if (inside && input().pointerDown) OnClick();
}
