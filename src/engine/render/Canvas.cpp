/*
 * Turns quads from world units into viewport pixels with premultiplied colours and gathers them in
 * steps, one run of quads per frame, which a renderer's own draw call may close. Quads reach the
 * batch only in `flush`, which first walks the steps from last to first to trim what is hidden,
 * then draws them from first to last. `begin` and `setClip` change the current frame and set
 * `moved_`, so the next thing gathered opens a new step. Textures and solid parts are held by
 * pointer, so they must outlive the flush.
 */
#include "engine/render/Canvas.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <optional>
#include <utility>

#include "engine/render/Batch.h"
#include "engine/render/Geometry.h"
#include "engine/render/Occlusion.h"
#include "engine/render/SpriteData.h"

namespace {

// NOLINTNEXTLINE(bugprone-incorrect-roundings): the channel is clamped to [0, 1], so adding a half rounds it
std::uint8_t toByte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

/// Light that is added is colour that covers nothing.
std::array<std::uint8_t, 4> premultiplied(Color color, float opacity, bool additive) {
    const float alpha = std::clamp(color.a * opacity, 0.f, 1.f);
    return {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha), toByte(additive ? 0 : alpha)};
}

}  // namespace

// The batch borrows the texture cache, so `textures_` must stay declared before `batch_`: it is
// then built first and destroyed last.
Canvas::Canvas() : textures_(std::make_unique<TextureCache>()), batch_(std::make_unique<Batch>(*textures_)) {}

Canvas::~Canvas() = default;

// The result counts from the viewport's own corner, not the framebuffer's. With a view from -10 to
// 10 on 200 pixels, x = 5 gives 15 / 20 * 200 = 150.
Vec2 Canvas::toPixels(Vec2 worldPoint) const {
    return (worldPoint - frame_.view.min) / frame_.view.size() * frame_.pixels.size();
}

ScreenQuad* Canvas::gather(const Texture& texture, const Quad& quad, const Rect& uv, bool additive) {
    ScreenQuad placed{{}, &texture};
    for (std::size_t i = 0; i < quad.size(); ++i)
        placed.vertices[i] = {toPixels(quad[i].position), pointIn(uv, quad[i].uv),
                              premultiplied(quad[i].color, opacity_, additive)};
    // A quad out of view never calls `step`, so it opens no step. The pointer holds until the next
    // quad is gathered, which may move the vector.
    return placed.bounds().overlaps({Vec2(0), frame_.pixels.size()}) ? &step().quads.emplace_back(placed) : nullptr;
}

void Canvas::add(const Sprite& sprite, const Quad& quad, bool additive) {
    if (!sprite) return;
    const Sprite::Data& data = *sprite.data();
    ScreenQuad* added = gather(*data.texture, quad, data.uv, additive);
    if (added && !data.solid.strips.empty()) added->solid = &data.solid;
}

void Canvas::addField(const Texture& field, const Quad& quad, float edge, float perPixel) {
    // Slope and offset of a line that gives 0.5 where the field equals `edge`. With edge 0.5 and
    // perPixel 0.1 they are 10 and -4.5: a field of 0.5 gives 0.5, and 0.55 gives 1.
    if (ScreenQuad* added = gather(field, quad, {Vec2(0), Vec2(1)}, false))
        for (ScreenQuad::Vertex& vertex : added->vertices) vertex.ramp = {1 / perPixel, 0.5f - edge / perPixel};
}

void Canvas::drawOwn(std::function<void(Canvas&)> draw) {
    Step& last = step();
    last.own = std::move(draw);
    // Kept because the call runs in `flush`, when `opacity_` already belongs to a later renderer.
    last.opacity = opacity_;
}

Canvas::Step& Canvas::step() {
    // A step that has its own call is closed: quads added to it would be drawn before that call
    // instead of after it.
    if (moved_ || steps_.empty() || steps_.back().own) steps_.push_back({frame_});
    moved_ = false;
    return steps_.back();
}

void Canvas::flush() {
    // From the last step back, so that each may spare what the later ones hide under the same camera's part of the
    // screen: the ground of the run hides the foot of the hills that a camera behind it drew.
    std::optional<Occlusion> occlusion;
    Rect covered;
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        if (step->quads.empty()) continue;
        const Rect& pixels = step->frame.pixels;
        // Quads count from their viewport's corner, so cover gathered for one viewport means
        // nothing in another.
        if (!occlusion || covered != pixels) {
            occlusion.emplace(pixels.size());
            covered = pixels;
        }
        // Under a narrower scissor a quad paints less than its corners say, so it may be trimmed
        // but must not hide others.
        occlusion->trim(step->quads, step->frame.scissor == pixels);
    }

    const Frame gathering = frame_;
    const float opacity = opacity_;
    // The list is emptied before the loop, so a call that adds quads or flushes works on a fresh
    // list and not on the one being walked.
    for (Step& step : std::exchange(steps_, {})) {
        enter(step.frame);
        batch_->draw(step.quads, step.frame.pixels.size());
        if (!step.own) continue;
        opacity_ = step.opacity;
        step.own(*this);
    }
    // `enter` and the calls overwrote these; a flush in the middle of gathering must leave the
    // renderer's frame and opacity as they were.
    frame_ = gathering;
    opacity_ = opacity;
    moved_ = true;
}

void Canvas::enter(const Frame& frame) {
    frame_ = frame;
    const glm::ivec2 corner = frame.pixels.min, size = frame.pixels.size();
    glViewport(corner.x, corner.y, size.x, size.y);
    scissor(frame.scissor);
}

Rect Canvas::bind(const Sprite& sprite) {
    const Sprite::Data& data = *(sprite ? sprite : Sprite::white()).data();
    textures_->bind(*data.texture);
    return data.uv;
}

void Canvas::countDrawCall() { ++batch_->drawCalls; }

void Canvas::begin(const Rect& pixels, const Rect& view, float near, float far) {
    // The clip starts as the whole viewport. The scale comes from the height: 1080 pixels for 30
    // units make 36 pixels per unit.
    frame_ = {pixels, view, pixels, glm::orthoLH_NO(view.min.x, view.max.x, view.min.y, view.max.y, near, far),
              pixels.size().y / view.size().y};
    moved_ = true;
}

void Canvas::setClip(const std::optional<Rect>& worldArea) {
    // Whole framebuffer pixels, as `glScissor` needs, which also lets equal clips compare equal.
    const auto snapped = [this](Vec2 point) { return frame_.pixels.min + glm::round(toPixels(point)); };
    const Rect wanted =
        worldArea ? intersection(frame_.pixels, {snapped(worldArea->min), snapped(worldArea->max)}) : frame_.pixels;
    // An unchanged clip keeps the current step open, so renderers in the same box share it.
    if (wanted == frame_.scissor) return;
    frame_.scissor = wanted;
    moved_ = true;
}

void Canvas::scissor(const Rect& pixels) {
    const glm::ivec2 corner = pixels.min, size = pixels.size();
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}
