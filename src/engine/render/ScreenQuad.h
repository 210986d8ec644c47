#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

struct SolidParts;
struct Texture;

/// A quad that waits to be drawn.
struct ScreenQuad {
    struct Vertex {
        /// In pixels from the bottom left of the camera's viewport.
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        std::array<std::uint8_t, 4> color;
        /// For a distance field: coverage is the field times `x`, plus `y`.
        Vec2 ramp{0};
    };

    Rect bounds() const {
        Rect area{vertices[0].position, vertices[0].position};
        for (const Vertex& vertex : vertices) area = including(area, vertex.position);
        return area;
    }

    std::array<Vertex, 4> vertices;
    const Texture* texture;
    /// Of the picture it shows, if that has any.
    const SolidParts* solid = nullptr;
};
