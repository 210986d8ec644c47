#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ScreenQuad.h"
#include "engine/render/Sprite.h"

class Batch;
class TextureCache;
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
    const Rect& view() const { return frame_.view; }
    /// From world to clip space. Nearer is a smaller depth; a face that looks at the camera has a normal of -z.
    const Mat4& viewProjection() const { return frame_.viewProjection; }
    float pixelsPerUnit() const { return frame_.pixelsPerUnit; }
    /// What the renderer being drawn inherits from `Opacity` components. Quads get it by themselves.
    float opacity() const { return opacity_; }

    // For a renderer that makes its own draw calls.

    /// Hands over calls of the renderer's own, which run in their turn among the quads once the frame is gathered, so
    /// that what is drawn later can still spare what it hides. When `draw` runs, the canvas tells the view, scale and
    /// opacity as they are now. It may change program, vertex array, buffers, textures, blending, culling and the
    /// depth and colour masks and tests, and need not put them back; viewport and scissor it leaves alone. It finds
    /// premultiplied blending on, and culling and the depth test off.
    void drawOwn(std::function<void(Canvas&)> draw);
    /// Draws everything gathered so far, as before a change that what is gathered still needs, such as a texture that
    /// is about to be rewritten.
    void flush();
    /// Binds the sprite's texture (premultiplied) to unit 0. The sprite's bottom left is at `min` of the result and its
    /// top right at `max`, so `mix(min, max, uv)` finds a point. The empty sprite is plain white.
    Rect bind(const Sprite& sprite);
    void countDrawCall();

private:
    friend class Graphics;

    /// What the camera being drawn sees, and where.
    struct Frame {
        Rect pixels, view, scissor;
        Mat4 viewProjection{1};
        float pixelsPerUnit = 1;
    };
    /// A run of quads under one frame, then perhaps calls of a renderer's own.
    struct Step {
        Frame frame;
        std::vector<ScreenQuad> quads = {};
        std::function<void(Canvas&)> own = {};
        float opacity = 1;
    };

    /// `pixels` is the camera's part of the framebuffer.
    void begin(const Rect& pixels, const Rect& view, float near, float far);
    void setClip(const std::optional<Rect>& worldArea);
    /// The step that what is gathered now joins.
    Step& step();
    void enter(const Frame& frame);
    static void scissor(const Rect& pixels);
    Vec2 toPixels(Vec2 worldPoint) const;
    /// Null when the quad is out of view.
    ScreenQuad* gather(const Texture& texture, const Quad& quad, const Rect& uv, bool additive);

    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<Batch> batch_;
    std::vector<Step> steps_;
    Frame frame_;
    /// Whether a step begun now would be under another frame than the last.
    bool moved_ = true;
    float opacity_ = 1;
};
