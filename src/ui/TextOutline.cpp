/*
 * Adds eight child texts at the start, then in each late update copies the text's look to them and
 * places them around it. Each place is found by going to screen coordinates, shifting there by
 * pixels and coming back, so the outline keeps its width on screen when the camera's view changes.
 */
#include "ui/TextOutline.h"

#include <array>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "ui/TextMeshExtensions.h"

void TextOutline::describe(Type<TextOutline>& type) {
    type.field("pixelSize", &TextOutline::pixelSize)
        .field("outlineColor", &TextOutline::outlineColor)
        .field("resolutionDependant", &TextOutline::resolutionDependant)
        .field("doubleResolution", &TextOutline::doubleResolution);
}

Vec3 TextOutline::GetOffset(int i) {
    static const std::array<Vec2, TextMeshExtensions::outlineCopies> clockwise{
        {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
    // The index wraps, so 9 gives the same direction as 1. Negatives are caught first, as the
    // unsigned size would turn them into huge numbers.
    return i < 0 ? Vec3(0) : Vec3(clockwise[i % clockwise.size()], 1);
}

void TextOutline::onStart() {
    for (int i = 0; i < TextMeshExtensions::outlineCopies; ++i)
        TextMeshExtensions::addTextChild(get<TextMesh>(), "outline");
}

void TextOutline::onLateUpdate() {
    const TextMesh& text = get<TextMesh>();
    const Camera& camera = Camera::main();
    const Vec3 position = object().position();
    const Vec2 screenPoint = camera.worldToScreen(position);
    const bool doubled = resolutionDependant && std::max(Screen::width(), Screen::height()) > doubleResolution;
    const float step = pixelSize * (doubled ? 2.f : 1.f);
    // Squared, so the outline fades ahead of the text: 0.5 gives 0.25.
    outlineColor.a = text.color.a * text.color.a;

    for (int i = 0; i < object().childCount(); ++i) {
        auto* copy = object().child(i).tryGet<TextMesh>();
        if (!copy) continue;
        copy->copyLook(text);
        copy->color = outlineColor;
        const Vec3 offset = GetOffset(i) * step;
        copy->object().setPosition({Vec2(camera.screenToWorld(screenPoint + Vec2(offset))), position.z + offset.z});
    }
}
