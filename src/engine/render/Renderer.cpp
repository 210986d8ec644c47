#include "engine/render/Renderer.h"

#include "engine/scene/Type.h"

void Renderer::describe(Type<Renderer>& type) {
    type.field("color", &Renderer::color)
        .field("sortingLayer", &Renderer::setSortingLayer)
        .field("order", &Renderer::order);
}

void Renderer::setSortingLayer(const std::string& name) { sortingLayer_ = sortingLayerNamed(name); }
