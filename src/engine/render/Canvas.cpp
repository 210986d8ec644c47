#include "engine/render/Canvas.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <utility>

#include "engine/render/Batch.h"
#include "engine/render/Geometry.h"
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

Canvas::Canvas() : textures_(std::make_unique<TextureCache>()), batch_(std::make_unique<Batch>(*textures_)) {}

Canvas::~Canvas() = default;

Vec2 Canvas::toPixels(Vec2 worldPoint) const { return (worldPoint - view_.min) / view_.size() * pixels_.size(); }

ScreenQuad* Canvas::gather(const Texture& texture, const Quad& quad, const Rect& uv, bool additive) {
    ScreenQuad placed{{}, &texture};
    for (std::size_t i = 0; i < quad.size(); ++i)
        placed.vertices[i] = {toPixels(quad[i].position), pointIn(uv, quad[i].uv),
                              premultiplied(quad[i].color, opacity_, additive)};
    return placed.bounds().overlaps({Vec2(0), pixels_.size()}) ? &quads_.emplace_back(placed) : nullptr;
}

void Canvas::add(const Sprite& sprite, const Quad& quad, bool additive) {
    if (!sprite) return;
    const Sprite::Data& data = *sprite.data();
    ScreenQuad* added = gather(*data.texture, quad, data.uv, additive);
    if (added && !data.solid.strips.empty()) added->solid = &data.solid;
}

void Canvas::addField(const Texture& field, const Quad& quad, float edge, float perPixel) {
    if (ScreenQuad* added = gather(field, quad, {Vec2(0), Vec2(1)}, false))
        for (ScreenQuad::Vertex& vertex : added->vertices) vertex.ramp = {1 / perPixel, 0.5f - edge / perPixel};
}

void Canvas::flush() {
    std::vector<ScreenQuad> quads = std::exchange(quads_, {});
    if (!quads.empty()) trimHidden(quads, pixels_.size());
    batch_->draw(quads, pixels_.size());
}

void Canvas::needDepth() {
    if (depthCleared_) return;
    depthCleared_ = true;
    const Rect clip = scissor_;
    scissor(pixels_);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    scissor(clip);
}

Rect Canvas::bind(const Sprite& sprite) {
    const Sprite::Data& data = *(sprite ? sprite : Sprite::white()).data();
    textures_->bind(*data.texture);
    return data.uv;
}

void Canvas::countDrawCall() { ++batch_->drawCalls; }

void Canvas::begin(const Rect& pixels, const Rect& view, float near, float far) {
    flush();
    pixels_ = pixels;
    view_ = view;
    viewProjection_ = glm::orthoLH_NO(view.min.x, view.max.x, view.min.y, view.max.y, near, far);
    pixelsPerUnit_ = pixels.size().y / view.size().y;
    depthCleared_ = false;
    const glm::ivec2 corner = pixels.min, size = pixels.size();
    glViewport(corner.x, corner.y, size.x, size.y);
    scissor(pixels);
}

void Canvas::setClip(const std::optional<Rect>& worldArea) {
    const auto snapped = [this](Vec2 point) { return pixels_.min + glm::round(toPixels(point)); };
    const Rect wanted = worldArea ? intersection(pixels_, {snapped(worldArea->min), snapped(worldArea->max)}) : pixels_;
    if (wanted.min == scissor_.min && wanted.max == scissor_.max) return;
    flush();
    scissor(wanted);
}

void Canvas::scissor(const Rect& pixels) {
    scissor_ = pixels;
    const glm::ivec2 corner = pixels.min, size = pixels.size();
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}
