#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// Draws quads cut from sprites, in the order added: for shapes such as sloping ground.
class SpriteMesh : public Renderer {
public:
    struct Corner {
        /// In local units.
        Vec2 position;
        /// Within the sprite, from (0, 0) at its bottom left to (1, 1).
        Vec2 uv;
        Color color = {};
    };

    void clear();
    /// The corners go round the quad.
    void addQuad(const Sprite& sprite, Corner a, Corner b, Corner c, Corner d);

    Rect bounds() const override;
};
