#include "engine/render/Canvas.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Batch.h"
#include "engine/render/Geometry.h"
#include "engine/render/SpriteData.h"

namespace {

std::uint8_t toByte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

/// Light that is added is colour that covers nothing.
Batch::Vertex vertexOf(const Canvas::Corner& corner, Vec2 uv, float opacity, bool additive) {
    const Color& color = corner.color;
    const float alpha = std::clamp(color.a * opacity, 0.f, 1.f);
    return {corner.position,
            uv,
            {toByte(color.r * alpha), toByte(color.g * alpha), toByte(color.b * alpha), toByte(additive ? 0 : alpha)}};
}

Rect boundsOf(const Canvas::Quad& quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Canvas::Corner& corner : quad) bounds = including(bounds, corner.position);
    return bounds;
}

}  // namespace

Canvas::Canvas() : textures_(std::make_unique<TextureCache>()), batch_(std::make_unique<Batch>(*textures_)) {}

Canvas::~Canvas() = default;

void Canvas::add(const Sprite& sprite, const Quad& quad, bool additive) {
    const Vec2 shown = intersection(boundsOf(quad), view_).size() * pixelsPerUnit_;
    if (!sprite || shown.x * shown.y <= 0) return;
    const Sprite::Data& data = *sprite.data();
    std::array<Batch::Vertex, 4> vertices;
    bool opaque = data.opaque;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        vertices[i] = vertexOf(quad[i], pointIn(data.uv, quad[i].uv), opacity_, additive);
        opaque = opaque && vertices[i].color[3] == 255;
    }
    batch_->add(*data.texture, vertices, shown.x * shown.y, opaque);
}

void Canvas::addField(const Texture& field, const Quad& quad, float edge, float perPixel) {
    std::array<Batch::Vertex, 4> vertices;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        vertices[i] = vertexOf(quad[i], quad[i].uv, opacity_, false);
        vertices[i].slope = 1 / perPixel;
        vertices[i].offset = 0.5f - edge / perPixel;
    }
    batch_->add(field, vertices, 0, false);
}

void Canvas::flush() { batch_->flush(); }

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
    textures_->bind(*data.texture, 0);
    return data.uv;
}

void Canvas::countDrawCall() { ++batch_->drawCalls; }

void Canvas::begin(const Rect& pixels, const Rect& view, float near, float far) {
    flush();
    pixels_ = pixels;
    view_ = view;
    viewProjection_ = glm::orthoLH_NO(view.min.x, view.max.x, view.min.y, view.max.y, near, far);
    batch_->viewProjection = viewProjection_;
    pixelsPerUnit_ = pixels.size().y / view.size().y;
    depthCleared_ = false;
    const glm::ivec2 corner = pixels.min, size = pixels.size();
    glViewport(corner.x, corner.y, size.x, size.y);
    scissor(pixels);
}

void Canvas::setClip(const std::optional<Rect>& worldArea) {
    const auto toPixels = [this](Vec2 point) { return glm::round(pointIn(pixels_, (point - view_.min) / view_.size())); };
    const Rect wanted =
        worldArea ? intersection(pixels_, {toPixels(worldArea->min), toPixels(worldArea->max)}) : pixels_;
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
