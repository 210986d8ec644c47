/*
 * Draws a glyph outline as an image of signed distances. The outline is flattened into segments,
 * from which one pass finds the winding number of each pixel and another its squared distance to
 * the nearest segment. The constructor joins the two, adds the weight and scales the result to
 * bytes. Both passes need the segments shifted so that pixel centres fall on whole numbers.
 */
#include "engine/text/DistanceField.h"

#include <ft2build.h>

#include <glm/common.hpp>
#include FT_OUTLINE_H

namespace {

// FreeType gives outline coordinates in 64ths of a pixel, so 96 means 1.5 pixels.
constexpr float subpixels = 64;
/// The length in pixels of the straight pieces that stand for a curve.
constexpr float pieceLength = 3;

struct Segment {
    Vec2 from, to;
};

Vec2 toPixels(const FT_Vector* point) { return Vec2(point->x, point->y) / subpixels; }

/// Turns an outline into straight segments.
struct Flattener {
    std::vector<Segment> segments;
    Vec2 pen{0};

    void lineTo(Vec2 point) {
        // Points that repeat the pen's place add no segment.
        if (point != pen) segments.push_back({pen, point});
        pen = point;
    }

    void curveTo(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = pen;
        // The count follows the straight distance between the ends: 10 pixels give 2 + 3 = 5
        // pieces. The minimum of two keeps a bulge even where both ends are close together.
        const int pieces = 2 + static_cast<int>(glm::distance(a, d) / pieceLength);
        for (int i = 1; i < pieces; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(pieces), s = 1 - t;
            lineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        // The end point is used as given rather than computed, so rounding leaves no gap between
        // this curve and the next segment.
        lineTo(d);
    }
};

std::vector<Segment> flatten(FT_Outline& outline) {
    using Point = const FT_Vector*;
    // Clearing the structure leaves its shift and delta at zero, so coordinates arrive unchanged.
    // Each callback returns 0, as any other value would stop the decomposition.
    FT_Outline_Funcs steps{};
    steps.move_to = [](Point to, void* self) {
        static_cast<Flattener*>(self)->pen = toPixels(to);
        return 0;
    };
    steps.line_to = [](Point to, void* self) {
        static_cast<Flattener*>(self)->lineTo(toPixels(to));
        return 0;
    };
    steps.conic_to = [](Point control, Point to, void* self) {
        auto& flattener = *static_cast<Flattener*>(self);
        const Vec2 pull = 2.f * toPixels(control);
        // A quadratic curve is raised to a cubic one, whose control points lie two thirds of the
        // way from each end to the single control point. With ends 0 and 6 and control 3 they are
        // 2 and 4.
        flattener.curveTo((flattener.pen + pull) / 3.f, (toPixels(to) + pull) / 3.f, toPixels(to));
        return 0;
    };
    steps.cubic_to = [](Point first, Point second, Point to, void* self) {
        static_cast<Flattener*>(self)->curveTo(toPixels(first), toPixels(second), toPixels(to));
        return 0;
    };
    Flattener flattener;
    FT_Outline_Decompose(&outline, &steps, &flattener);
    return flattener.segments;
}

/// Which pixel centres lie inside, by the winding of the segments to their left.
std::vector<int> windings(const std::vector<Segment>& segments, glm::ivec2 size) {
    std::vector<int> winding(size.x * size.y);
    for (const auto& [from, to] : segments) {
        const auto [low, high] = std::minmax(from.y, to.y);
        // The upper end is excluded: a segment from y 1 to 3 crosses rows 1 and 2, and row 3 is
        // left to the segment that goes on from there. A horizontal segment crosses no row, so the
        // division below never meets a zero height.
        for (int y = static_cast<int>(std::ceil(low)); static_cast<float>(y) < high; ++y) {
            const float x = from.x + (to.x - from.x) * (static_cast<float>(y) - from.y) / (to.y - from.y);
            // The mark goes on the first pixel at or right of the crossing. Crossings at 2.3 and
            // 5.6 in opposite directions mark pixels 3 and 6, so the running sum is nonzero for 3
            // to 5.
            winding[y * size.x + static_cast<int>(std::ceil(x))] += to.y > from.y ? 1 : -1;
        }
    }
    // Every row's crossings cancel out, so one running sum serves them all.
    for (std::size_t i = 1; i < winding.size(); ++i) winding[i] += winding[i - 1];
    return winding;
}

std::vector<float> squaredDistances(const std::vector<Segment>& segments, glm::ivec2 size) {
    constexpr int reach = DistanceField::reach;
    std::vector<float> nearest(size.x * size.y, noLimit);
    for (const auto& [from, to] : segments) {
        // Only pixels around the segment are visited; those no segment gets near keep noLimit. The
        // extra 2 makes up for the cut fraction and the exclusive upper bound.
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(from, to)) - reach, 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(from, to)) + reach + 2, size);
        const float alongX = to.x - from.x, alongY = to.y - from.y;
        const float perLength = 1 / std::max(alongX * alongX + alongY * alongY, 1e-9f);
        for (int y = low.y; y < high.y; ++y) {
            float* row = &nearest[y * size.x];
            for (int x = low.x; x < high.x; ++x) {
                const float toX = static_cast<float>(x) - from.x, toY = static_cast<float>(y) - from.y;
                // The nearest point's place along the segment, held between its ends. For a
                // segment from (0, 0) to (10, 0) and the pixel (13, 4), t is 1 and the squared
                // distance 9 + 16 = 25.
                const float t = std::clamp((toX * alongX + toY * alongY) * perLength, 0.f, 1.f);
                const float offX = toX - alongX * t, offY = toY - alongY * t;
                row[x] = std::min(row[x], offX * offX + offY * offY);
            }
        }
    }
    return nearest;
}

/// How deep an inner pixel lies at least, going by the outer pixels near it. Where the strokes of a glyph overlap, this
/// buries their edges.
float leastDepth(const std::vector<int>& winding, std::size_t pixel, int width) {
    // Neighbours are read without a bounds check, so the margin around the outline has to stay
    // wider than this radius.
    constexpr int radius = 4;
    int nearest = radius * radius;
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (winding[pixel + y * width + x] == 0) nearest = std::min(nearest, x * x + y * y);
    // With no outer pixel in range the depth is 4 - 1 = 3, and beside an outer pixel it is 0.
    return std::sqrt(static_cast<float>(nearest)) - 1;
}

}  // namespace

DistanceField::DistanceField(FT_Outline& outline, float weight) {
    std::vector<Segment> segments = flatten(outline);
    // A glyph without an outline, such as a blank, keeps size 0 and no values.
    if (segments.empty()) return;
    Vec2 low(noLimit), high(-noLimit);
    for (const Segment& segment : segments) {
        // End points are enough, since contours are closed and each start is the end of another
        // segment.
        low = glm::min(low, segment.to);
        high = glm::max(high, segment.to);
    }
    corner = glm::ivec2(glm::floor(low - weight)) - reach;
    size = glm::ivec2(glm::ceil(high + weight)) + reach - corner;

    // From here on pixel centres are whole numbers.
    const Vec2 origin = Vec2(corner) + 0.5f;
    for (Segment& segment : segments) segment = {segment.from - origin, segment.to - origin};
    const std::vector<int> winding = windings(segments, size);
    const std::vector<float> squared = squaredDistances(segments, size);
    for (std::size_t i = 0; i < squared.size(); ++i) {
        const float toEdge = std::sqrt(squared[i]);
        // Positive inside and negative outside, before the weight moves the edge outward. A result
        // of 0 is stored as 128, and 15 or more as 255.
        const float inward = (winding[i] != 0 ? std::max(toEdge, leastDepth(winding, i, size.x)) : -toEdge) + weight;
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): clamped to [0, 1] first, so adding a half rounds it
        values.push_back(static_cast<std::uint8_t>(std::clamp(0.5f + inward / (2 * reach), 0.f, 1.f) * 255 + 0.5f));
    }
}
