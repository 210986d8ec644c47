#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class Batch;
class TextureCache;
struct ScreenQuad;
struct Texture;

/// What renderers draw on. It gathers quads in world units into as few draw calls as it can. Colours are given straight
/// and blended premultiplied, so that additive quads join the same batch.
class Canvas {
public:
    struct Corner {
        Vec2 position;
        /// Within the sprite, from (0, 0) at its bottom left to (1, 1).
        Vec2 uv;
        Color color = {};
    };
    /// The corners go round the quad.
    using Quad = std::array<Corner, 4>;

    Canvas();
    ~Canvas();

    void add(const Sprite& sprite, const Quad& quad, bool additive = false);
    /// A quad of a distance field, with uv across the whole texture. It covers where the field is above `edge`, and
    /// the field changes by `perPixel` from one screen pixel to the next.
    void addField(const Texture& field, const Quad& quad, float edge, float perPixel);

    /// What the camera sees, in world units.
    const Rect& view() const { return view_; }
    /// From world to clip space. Nearer is a smaller depth; a face that looks at the camera has a normal of -z.
    const Mat4& viewProjection() const { return viewProjection_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    /// What the renderer being drawn inherits from `Opacity` components. Quads get it by themselves.
    float opacity() const { return opacity_; }

    // For a renderer that makes its own draw calls.

    /// Draws what has been gathered. The caller may then change program, vertex array, buffers, textures, blending,
    /// culling and the depth and colour masks and tests, and need not put them back; viewport and scissor it leaves
    /// alone. It finds premultiplied blending on, and culling and the depth test off.
    void flush();
    /// Clears the depth buffer, the first time it is asked for under each camera.
    void needDepth();
    /// Binds the sprite's texture (premultiplied) to unit 0. The sprite's bottom left is at `min` of the result and its
    /// top right at `max`, so `mix(min, max, uv)` finds a point. The empty sprite is plain white.
    Rect bind(const Sprite& sprite);
    void countDrawCall();

private:
    friend class Graphics;

    /// `pixels` is the camera's part of the framebuffer.
    void begin(const Rect& pixels, const Rect& view, float near, float far);
    void setClip(const std::optional<Rect>& worldArea);
    void scissor(const Rect& pixels);
    Vec2 toPixels(Vec2 worldPoint) const;
    /// Null when the quad is out of view.
    ScreenQuad* gather(const Texture& texture, const Quad& quad, const Rect& uv, bool additive);

    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<Batch> batch_;
    std::vector<ScreenQuad> quads_;
    Rect pixels_, view_, scissor_;
    Mat4 viewProjection_{1};
    float pixelsPerUnit_ = 1, opacity_ = 1;
    bool depthCleared_ = false;
};
