/*
 * Converts a pixel rectangle to world units in every late update, so the object keeps its place
 * and size on the screen when the camera moves or the screen changes.
 */
#include "ui/legacy/ScreenElement.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"

void ScreenElement::describe(Type<ScreenElement>& type) {
    type.field("point", &ScreenElement::point)
        .field("inset", &ScreenElement::inset)
        .field("fontSize", &ScreenElement::fontSize);
}

Rect ScreenElement::screenRect() const {
    // On an 800 by 600 screen, point (0.5, 0.5) and an inset from (-50, -20) start the rectangle
    // at (350, 280).
    const Vec2 place = point * Screen::size();
    return {place + inset.min, place + inset.max};
}

void ScreenElement::onLateUpdate() {
    const Camera& camera = Camera::main();
    const float unitsPerPixel = (camera.screenToWorld({0, 1}) - camera.screenToWorld({0, 0})).y;
    object().setXY(camera.screenToWorld(screenRect().centre()));
    if (auto* picture = object().tryGet<SpriteRenderer>()) picture->size = inset.size() * unitsPerPixel;
    if (auto* label = object().tryGet<TextMesh>()) label->characterSize = static_cast<float>(fontSize) * unitsPerPixel;
}
