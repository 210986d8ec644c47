#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// Draws a sprite; `<Sprite>` in scenes.
class SpriteRenderer : public Renderer {
public:
    /// Fields: image, size, flipX, flipY, additive.
    static void describe(Type<SpriteRenderer>& type);

    Rect bounds() const override;
    void draw(Canvas& canvas) const override;

    Sprite sprite;
    /// In local units; a 0 takes the sprite's own. A sprite with borders is sliced, a tile repeats, any other
    /// stretches.
    Vec2 size{0};
    bool flipX = false, flipY = false, additive = false;

private:
    Vec2 drawnSize() const;
    /// To the world from the sprite's own space, which begins at its bottom left.
    Mat4 placement() const;
};
