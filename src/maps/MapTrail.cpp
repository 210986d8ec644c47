/*
 * Builds the road's mesh once, on awake. centreLine turns the objects in through_ into points
 * along a smooth curve, and onAwake lays one quad between each two neighbouring points, repeating
 * the picture every six quads.
 */
#include "maps/MapTrail.h"

#include <algorithm>

#include "engine/Engine.h"

namespace {

constexpr int quadsPerPicture = 6;
constexpr int samplesPerLeg = 64;
/// Less than a Catmull-Rom curve's half, so that the hero's straight legs stay on the road.
constexpr float roundness = 0.4f;

// Gives from at t = 0 and to at t = 1; the two tangents shape the curve between.
Vec2 hermite(Vec2 from, Vec2 leaving, Vec2 to, Vec2 arriving, float t) {
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * from + t * leaving) + t * t * ((1 + 2 * u) * to - u * arriving);
}

}  // namespace

void MapTrail::describe(Type<MapTrail>& type) {
    type.base<SpriteMesh>()
        .field("through", &MapTrail::through_)
        .field("image", &MapTrail::image_)
        .field("width", &MapTrail::width_);
}

std::vector<Vec2> MapTrail::centreLine(float spacing) const {
    const int last = static_cast<int>(through_.size()) - 1;
    // Indices past the ends repeat the end objects, so the first and last tangents need no special
    // case. There must be at least one object.
    const auto point = [&](int i) { return Vec2(object().toLocal(through_.at(std::clamp(i, 0, last))->position())); };
    const auto tangent = [&](int i) { return (point(i + 1) - point(i - 1)) * roundness; };

    std::vector<Vec2> line{point(0)};
    for (int leg = 0; leg < last; ++leg) {
        const Vec2 from = point(leg), leaving = tangent(leg), to = point(leg + 1), arriving = tangent(leg + 1);
        for (int sample = 1; sample <= samplesPerLeg; ++sample) {
            const Vec2 next = hermite(from, leaving, to, arriving, static_cast<float>(sample) / samplesPerLeg);
            // Keeps a sample once it is far enough from the last one kept, so the line can end a
            // little short of the last object.
            if (glm::distance(next, line.back()) >= spacing) line.push_back(next);
        }
    }
    return line;
}

void MapTrail::onAwake() {
    // With a width of 1, a picture of 300 by 100 is 3 units long and each quad about 0.5.
    const float pictureLength = width_ * image_.size().x / image_.size().y;
    const std::vector<Vec2> line = centreLine(pictureLength / quadsPerPicture);
    const int last = static_cast<int>(line.size()) - 1;
    const auto corner = [&](int i, float u, float v) {
        // The direction comes from both neighbours, so adjoining quads share their corners and
        // leave no gap in a bend.
        const Vec2 along = glm::normalize(line[std::min(i + 1, last)] - line[std::max(i - 1, 0)]);
        // The road fades in and out at its ends.
        const Color shade = Color().withAlpha(i == 0 || i == last ? 0 : 1);
        return Corner{line[i] + Vec2(-along.y, along.x) * width_ * (v - 0.5f), {u, v}, shade};
    };
    for (int i = 0; i < last; ++i) {
        // The right edge is counted from the left one, so that the sixth quad ends at 1 and does
        // not wrap to 0.
        const float from = static_cast<float>(i % quadsPerPicture) / quadsPerPicture, to = from + 1.f / quadsPerPicture;
        addQuad(image_, corner(i, from, 0), corner(i + 1, to, 0), corner(i + 1, to, 1), corner(i, from, 1));
    }
}
