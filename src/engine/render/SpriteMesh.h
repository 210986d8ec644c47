#pragma once

#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// Draws quads cut from sprites, in the order added: for shapes such as sloping ground.
class SpriteMesh : public Renderer {
public:
    /// Its position is in local units.
    using Corner = Canvas::Corner;

    static void describe(Type<SpriteMesh>& type);

    void clear() { pieces_.clear(); }
    /// The corners go round the quad.
    void addQuad(const Sprite& sprite, Corner a, Corner b, Corner c, Corner d);

    Rect bounds() const override;
    void draw(Canvas& canvas) const override;

private:
    struct Piece {
        Sprite sprite;
        Canvas::Quad quad;
    };

    std::vector<Piece> pieces_;
    Rect localBounds_;
};
