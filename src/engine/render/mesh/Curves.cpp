/*
 * Turns a few given points into lines fine enough for their size, and outlines into triangles.
 * `pointAt` supplies the neighbours, so closed and open lines differ only there and in the last
 * point of a spline. A closed line does not repeat its first point at the end. Nothing is kept
 * between calls.
 */
#include "engine/render/mesh/Curves.h"

#include <numbers>
#include <numeric>

namespace Curves {
namespace {

// The gap between an arc and its chord stays the same when the number of chords grows with the root of the size.
constexpr float cornersOfUnitCircle = 18;
constexpr float stepsOfUnitSpan = 3.5f;
constexpr float cornerWidth = 0.02f;

/// The point at `index`, which wraps round a closed line and stops at the ends of an open one.
template <class Point>
Point pointAt(const std::vector<Point>& points, int index, bool closed) {
    // The list must not be empty. `count` is added because the remainder of a negative index would
    // be negative.
    const int count = static_cast<int>(points.size());
    return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
}

template <class Point>
std::vector<Point> spline(const std::vector<Point>& points, bool closed, float detail) {
    std::vector<Point> curve;
    for (int i = 0; i < std::ssize(points); ++i) {
        const Point a = points[i], b = pointAt(points, i + 1, closed);
        // Covers a point given twice and also the last point of an open line, whose next is
        // itself.
        if (a == b) continue;
        // Where `before` equals `a`, the leaving tangent is simply `b - a`, so the curve sets out
        // straight from an open end or a doubled point.
        const Point before = pointAt(points, i - 1, closed), after = pointAt(points, i + 2, closed);
        const float span = glm::distance(a, b);
        // Tangents are scaled to the span, so that a short span beside a long one does not loop.
        const Point leaving = (b - before) * span / (span + glm::distance(before, a));
        const Point arriving = (after - a) * span / (span + glm::distance(b, after));
        // A span of 4 at detail 1 gets 2 * 3.5 = 7 steps. Its end is left to the next span.
        const int steps = static_cast<int>(std::ceil(std::sqrt(span) * stepsOfUnitSpan * detail));
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps), s = 1 - t;
            curve.push_back(s * s * ((1 + 2 * t) * a + t * leaving) + t * t * ((1 + 2 * s) * b - s * arriving));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 unitOrZero(Vec2 v) { return v == Vec2(0) ? v : glm::normalize(v); }

}  // namespace

// Half the count is rounded and then doubled, which keeps it even: radius 4 at detail 1 gives 2 *
// 18 = 36, and a tiny one still 6.
int corners(float radius, float detail) {
    return 2 * std::max(3, static_cast<int>(std::lround(cornersOfUnitCircle / 2 * std::sqrt(radius) * detail)));
}

Flat ellipse(Vec2 radius, float detail) {
    Flat outline(corners(std::max(radius.x, radius.y), detail));
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(outline.size());
        outline[i] = radius * Vec2(std::sin(angle), -std::cos(angle));
    }
    return outline;
}

Thick smooth(const Thick& points, bool closed, float detail) { return spline(points, closed, detail); }

Flat smooth(const Flat& points, bool closed, float detail) { return spline(points, closed, detail); }

Flat sharpen(const Flat& points, bool closed) {
    Flat line;
    for (int i = 0; i < std::ssize(points); ++i) {
        const Vec2 here = points[i];
        const Vec2 back = pointAt(points, i - 1, closed) - here, on = pointAt(points, i + 1, closed) - here;
        // A third at most, so points added from both ends of a stretch cannot pass each other: one
        // of 0.03 loses no more than 0.01 at each end. At an open end or a doubled point the width
        // is 0, which spares `normalize` a zero vector.
        const float width = std::min({cornerWidth, glm::length(back) / 3, glm::length(on) / 3});
        if (width > 0) line.push_back(here + glm::normalize(back) * width);
        line.push_back(here);
        if (width > 0) line.push_back(here + glm::normalize(on) * width);
    }
    return line;
}

Flat normals(const Flat& points, bool closed) {
    Flat result;
    for (int i = 0; i < std::ssize(points); ++i) {
        const Vec2 along = unitOrZero(points[i] - pointAt(points, i - 1, closed)) +
                           unitOrZero(pointAt(points, i + 1, closed) - points[i]);
        // A line that turns straight back has no middle direction and gets a fixed one.
        result.push_back(along == Vec2(0) ? Vec2(1, 0) : glm::normalize(Vec2(along.y, -along.x)));
    }
    return result;
}

float area(const Flat& outline) {
    float twice = 0;
    for (int i = 0; i < std::ssize(outline); ++i) twice += cross(outline[i], pointAt(outline, i + 1, true));
    return twice / 2;
}

// Cuts off one ear after another, so n corners give n - 2 triangles of indices into `outline`, and
// fewer than three give none.
std::vector<std::array<int, 3>> triangulate(const Flat& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](int i) {
        return std::array{pointAt(left, i - 1, true), left[i], pointAt(left, i + 1, true)};
    };
    const auto isEar = [&](std::array<int, 3> corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        // Points are compared by place, not index, so a corner that occurs twice does not block
        // its own ear.
        return cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                          cross(a - c, p - c) >= 0;
               });
    };
    std::vector<std::array<int, 3>> triangles;
    while (left.size() >= 3) {
        // An outline that crosses itself has no ear left; its last corner goes then.
        int ear = 0;
        while (ear + 1 < std::ssize(left) && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

}  // namespace Curves
