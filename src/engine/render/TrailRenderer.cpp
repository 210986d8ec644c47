/*
 * Draws a ribbon through the places its object has lately been. `onLateUpdate` drops expired
 * points at the front and adds new ones at the back, and `draw` and `bounds` read that list as it
 * stands. The points are in the world, so the ribbon stays put while the object moves on.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Type.h"

namespace {

/// Points closer than this give the ribbon no steady direction.
constexpr float shortestStep = 0.05f;

const Sprite& softBand() {
    static const Sprite band = [] {
        constexpr std::array<std::uint8_t, 12> rowAlphas{0, 128, 255, 255, 255, 255, 255, 255, 255, 255, 128, 0};
        constexpr int side = rowAlphas.size();
        std::vector<std::uint8_t> rgba;
        // The rows run along the ribbon, so their alphas fade its two edges.
        for (const std::uint8_t alpha : rowAlphas)
            for (int x = 0; x < side; ++x) rgba.insert(rgba.end(), {255, 255, 255, alpha});
        return Sprite::fromPixels(side, side, std::move(rgba));
    }();
    return band;
}

}  // namespace

void TrailRenderer::describe(Type<TrailRenderer>& type) {
    type.base<Renderer>()
        .field("time", &TrailRenderer::time)
        .field("image", &TrailRenderer::image_)
        .field("width", &TrailRenderer::width_)
        .field("endWidth", &TrailRenderer::endWidth_)
        .field("endColor", &TrailRenderer::endColor_)
        .field("additive", &TrailRenderer::additive_);
}

void TrailRenderer::onLateUpdate() {
    if (time <= 0) return clear();
    while (!points_.empty() && Time::now() - points_.front().born > time) points_.pop_front();
    const Vec2 here = object().position();
    // Measured from the last point kept, so slow movement adds up: at 0.02 a frame, every third
    // frame adds a point.
    if (points_.empty() || glm::distance(here, points_.back().position) >= shortestStep)
        points_.push_back({here, Time::now()});
}

Rect TrailRenderer::bounds() const {
    Rect bounds = Rect::around(object().position(), Vec2(0));
    for (const Point& point : points_) bounds = including(bounds, point.position);
    return grown(bounds, std::max(width_, endWidth_) * std::abs(object().worldScale().y) / 2);
}

void TrailRenderer::draw(Canvas& canvas) const {
    if (time <= 0 || points_.size() < 2) return;
    const float scale = std::abs(object().worldScale().y);
    Canvas::Corner lastLeft{}, lastRight{};
    for (std::size_t i = 0; i < points_.size(); ++i) {
        // An end has one neighbour, so only the step beside it gives the direction.
        const Vec2 along = points_[std::min(i + 1, points_.size() - 1)].position - points_[i > 0 ? i - 1 : 0].position;
        const float age = std::min((Time::now() - points_[i].born) / time, 1.f);
        const float halfWidth = lerpClamped(width_, endWidth_, age) * scale / 2;
        // Where the way doubles back, `along` can be zero; the lower limit avoids dividing by it.
        const Vec2 side = perpendicular(along) * (halfWidth / std::max(glm::length(along), shortestStep));
        const Color tint = color * lerpClamped(Color{}, endColor_, age);
        const Canvas::Corner left{points_[i].position + side, {1 - age, 1}, tint};
        const Canvas::Corner right{points_[i].position - side, {1 - age, 0}, tint};
        // The first point only leaves its corners behind. Each quad starts from the corners where
        // the one before it ended, so no gap opens.
        if (i > 0) canvas.add(image_ ? image_ : softBand(), {lastRight, right, left, lastLeft}, additive_);
        lastLeft = left;
        lastRight = right;
    }
}
