/*
 * Resolves sorting layers from their names and measures what an object and its descendants show.
 */
#include "engine/render/Renderer.h"

#include <optional>

#include "engine/core/Object.h"
#include "engine/scene/Type.h"

void Renderer::describe(Type<Renderer>& type) {
    // The layer goes through its setter, which turns the name into the number kept.
    type.field("color", &Renderer::color)
        .field("sortingLayer", &Renderer::setSortingLayer)
        .field("order", &Renderer::order);
}

void Renderer::setSortingLayer(const std::string& name) { sortingLayer_ = sortingLayerNamed(name); }

Rect drawnBounds(const Object& object) {
    // Stays empty until the first shown renderer, so that the union does not take in a made-up
    // starting rectangle.
    std::optional<Rect> all;
    for (const Renderer* drawn : object.getAllBelow<Renderer>()) {
        if (!drawn->enabled() || !drawn->object().active()) continue;
        const Rect part = drawn->bounds();
        all = all ? Rect{glm::min(all->min, part.min), glm::max(all->max, part.max)} : part;
    }
    return all.value_or(Rect::around(object.position(), Vec2(0)));
}
