/*
 * Builds the surfaces of parts from rows of points that are then joined into triangles. Round
 * shapes describe their cross-sections as Rings for sweep: lathe and torus by way of a profile and
 * revolve, ellipsoid and tube with the help of addBall. The flat shapes lay out their own rows,
 * which wrap can bend afterwards. A closed row repeats its first point at the end, so that its
 * last side is joined like the others.
 */
#include "engine/render/mesh/Shapes.h"

#include <numbers>

namespace Shapes {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr Vec3 upward{0, 1, 0}, forward{0, 0, 1};

float fraction(int index, int count) { return static_cast<float>(index) / static_cast<float>(count); }

/// One cross-section of a round shape.
struct Ring {
    Vec3 centre;
    float radius;
    /// Away from the axis, and along it.
    Vec2 normal;
    Vec3 axis = upward, front = forward;
};

Surface sweep(const std::vector<Ring>& rings, float detail) {
    // The widest ring sets the corner count for all of them, because the rows to be joined must be
    // equally long.
    const int sides = Curves::corners(std::ranges::max(rings, {}, &Ring::radius).radius, detail);
    Surface surface;
    for (const Ring& ring : rings) {
        for (int side = 0; side <= sides; ++side) {
            // The front, at angle 0, is the middle of the picture, and the seam lies at the back.
            // On an upright ring u is 0.25 on the +x side and 0.75 on the -x side.
            const float u = fraction(side, sides), angle = (0.5f - u) * 2 * pi;
            const Vec3 out = ring.front * std::cos(angle) + glm::cross(ring.axis, ring.front) * std::sin(angle);
            surface.points.push_back(
                {ring.centre + out * ring.radius, out * ring.normal.x + ring.axis * ring.normal.y, {u, 0}});
        }
    }
    const auto [low, high] = std::ranges::minmax(rings, {}, [](const Ring& ring) { return ring.centre.y; });
    const float height = high.centre.y - low.centre.y;
    // Measured between ring centres, which the points of a tilted ring can pass, hence the clamp.
    // With all centres at one height, v stays 0.
    for (Surface::Point& point : surface.points)
        if (height > 0) point.uv.y = std::clamp((point.position.y - low.centre.y) / height, 0.f, 1.f);
    surface.joinRows(0, sides + 1);
    return surface;
}

/// The rings of the ball that has `equator` as its widest, between two latitudes in radians.
void addBall(std::vector<Ring>& rings, const Ring& equator, float from, float to, float detail) {
    const float circles = (to - from) / (2 * pi);
    // The arc's share of a full circle: where a circle has 16 corners, a ball from pole to pole is
    // half of one and gets 8 steps.
    const int steps = std::max(2, static_cast<int>(std::lround(Curves::corners(equator.radius, detail) * circles)));
    for (int step = 0; step <= steps; ++step) {
        const float latitude = glm::mix(from, to, fraction(step, steps));
        const Vec2 normal{std::cos(latitude), std::sin(latitude)};
        rings.push_back({equator.centre + equator.axis * equator.radius * normal.y, equator.radius * normal.x, normal,
                         equator.axis, equator.front});
    }
}

Surface revolve(const Curves::Flat& profile, const Curves::Flat& normals, float detail) {
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < profile.size(); ++i) rings.push_back({upward * profile[i].y, profile[i].x, normals[i]});
    return sweep(rings, detail);
}

Rect extent(const Curves::Flat& outline) {
    Rect box{outline[0], outline[0]};
    for (const Vec2 point : outline) box = {glm::min(box.min, point), glm::max(box.max, point)};
    return box;
}

/// A flat point that shows the picture stretched over `box`, the right way round as seen from +z.
Surface::Point flatPoint(Vec3 position, Vec3 normal, const Rect& box) {
    const Vec2 uv = (Vec2(position) - box.min) / box.size();
    return {position, normal, {1 - uv.x, uv.y}};
}

}  // namespace

// Starts from a ball of the greatest radius, so that the corner count suits the longest axis, and
// then squashes it: radius 2 1 1 is scaled by 1, 0.5 and 0.5.
Surface ellipsoid(Vec3 radius, float detail) {
    const float greatest = std::max({radius.x, radius.y, radius.z});
    std::vector<Ring> rings;
    addBall(rings, {Vec3(0), greatest, {}}, -pi / 2, pi / 2, detail);
    Surface surface = sweep(rings, detail);
    surface.transform(glm::scale(Mat4(1), radius / greatest));
    return surface;
}

Surface torus(float radius, float thickness, float detail) {
    Curves::Flat profile = Curves::ellipse(Vec2(thickness), detail), normals;
    profile.push_back(profile.front());
    for (Vec2& point : profile) {
        // Taken before the shift outwards, while the circle is still centred on the origin.
        normals.push_back(point / thickness);
        point.x += radius;
    }
    return revolve(profile, normals, detail);
}

Surface lathe(Curves::Flat profile, float detail) {
    Curves::Flat section = profile;
    // Closed along the axis just to get an area, whose sign tells which way the profile runs.
    // Profiles written upwards and downwards thus end up running the same way.
    section.insert(section.end(), {{0, profile.back().y}, {0, profile.front().y}});
    if (Curves::area(section) < 0) std::ranges::reverse(profile);
    Curves::Flat normals = Curves::normals(profile, false);
    // On the axis a whole ring shrinks to one point, so its normals have to agree: (0.6, 0.8)
    // becomes (0, 1).
    for (const std::size_t end : {std::size_t{0}, profile.size() - 1})
        if (profile[end].x == 0) normals[end] = {0, std::copysign(1.f, normals[end].y)};
    return revolve(profile, normals, detail);
}

// Needs at least two points with neighbours apart, or a step has no direction to normalise.
Surface tube(const Curves::Thick& path, float detail) {
    std::vector<Ring> rings;
    Vec3 front = forward;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool first = i == 0, last = i + 1 == path.size();
        const glm::vec4 step = path[last ? i : i + 1] - path[first ? i : i - 1];
        const Vec3 axis = glm::normalize(Vec3(step));
        // Carried along from ring to ring, so that the tube does not twist.
        if (std::abs(glm::dot(front, axis)) > 0.99f) front = {axis.y, axis.z, -axis.x};
        front = glm::normalize(front - axis * glm::dot(front, axis));
        // A shrinking radius tips the normal forward: a loss of 1 over a length of 1 gives 45
        // degrees. The round ends begin or stop at this latitude, where the ball's normal equals
        // that of the side.
        const float slope = std::atan2(-step.w, glm::length(Vec3(step)));
        const Ring ring{Vec3(path[i]), path[i].w, {std::cos(slope), std::sin(slope)}, axis, front};
        if (first || last)
            addBall(rings, ring, first ? -pi / 2 : slope, first ? slope : pi / 2, detail);
        else
            rings.push_back(ring);
    }
    return sweep(rings, detail);
}

Surface extrusion(Curves::Flat outline, float depth) {
    if (Curves::area(outline) < 0) std::ranges::reverse(outline);
    const Curves::Flat normals = Curves::normals(outline, true);
    const Rect box = extent(outline);
    const int count = static_cast<int>(outline.size());
    constexpr float widestBulge = 0.04f;
    // A slab of depth 0.05 bulges by 0.025, one of depth 1 by the full 0.04.
    const float bulge = std::min(depth / 2, widestBulge);

    Surface surface;
    // Back, middle and front. The outer rows keep the outline and face along z, while the middle
    // one is pushed out and faces sideways, which makes the flat rim shade as a round one.
    for (const float side : {-1.f, 0.f, 1.f}) {
        for (int i = 0; i <= count; ++i) {
            const Vec2 out = side == 0 ? normals[i % count] : Vec2(0);
            surface.points.push_back(flatPoint({outline[i % count] + out * bulge, side * depth / 2}, {out, side}, box));
        }
    }
    surface.joinRows(0, count + 1);
    const int front = 2 * (count + 1);
    // Both faces take the same corner order, so one of them winds the wrong way until Mesh::add
    // turns it by its normals.
    for (const auto& [a, b, c] : Curves::triangulate(outline))
        surface.triangles.insert(surface.triangles.end(), {{a, b, c}, {front + a, front + b, front + c}});
    return surface;
}

Surface patch(const Curves::Flat& outline, float detail) {
    constexpr float ringSpacing = 0.35f;
    const Rect box = extent(outline);
    // An outline 1 wide at detail 1 gives 0.5 / 0.35, rounded up to 2 rings. The corners inside
    // the outline are there for wrap to bend.
    const int rings = static_cast<int>(std::ceil(std::max(box.size().x, box.size().y) / 2 / ringSpacing * detail));
    Surface surface;
    for (int ring = 0; ring <= rings; ++ring) {
        for (std::size_t i = 0; i <= outline.size(); ++i) {
            const Vec2 position = glm::mix(box.centre(), outline[i % outline.size()], fraction(ring, rings));
            surface.points.push_back(flatPoint({position, 0}, forward, box));
        }
    }
    surface.joinRows(0, static_cast<int>(outline.size()) + 1);
    return surface;
}

Surface stroke(const Curves::Flat& line, float width) {
    constexpr float endWidth = 0.6f;
    const Curves::Flat normals = Curves::normals(line, false);
    const int last = static_cast<int>(line.size()) - 1;
    Surface surface;
    const auto addRow = [&](Vec2 middle, Vec2 across) {
        surface.points.insert(surface.points.end(), {{{middle - across, 0}}, {{middle + across, 0}}});
    };
    for (int i = 0; i <= last; ++i) {
        const Vec2 across = normals[i] * width / 2.f * glm::mix(endWidth, 1.f, std::sin(pi * fraction(i, last)));
        const Vec2 along{-across.y, across.x};
        // A narrower extra row rounds off the end: at width 1 the end has a half width of 0.3, and
        // the row lies 0.27 further out with a half width of 0.135.
        if (i == 0) addRow(line[i] - along * 0.9f, across * 0.45f);
        addRow(line[i], across);
        if (i == last) addRow(line[i] + along * 0.9f, across * 0.45f);
    }
    surface.joinRows(0, 2);
    return surface;
}

void wrap(Surface& flat, Vec3 radius, float lift) {
    for (Surface::Point& point : flat.points) {
        // The flat distance from the origin, in radii, becomes an angle at the centre: on a ball
        // of radius 1, a point 1.57 to the side ends up a quarter of the way round. The flat
        // point's z is dropped.
        const Vec2 arc = Vec2(point.position) / Vec2(radius);
        const float angle = glm::length(arc);
        const Vec3 direction = angle > 0 ? Vec3(arc * std::sin(angle) / angle, std::cos(angle)) : forward;
        // Away from its axes an ellipsoid's normal is not the direction from the centre; dividing
        // by the radii accounts for that.
        point.normal = glm::normalize(direction / radius);
        point.position = direction * radius + point.normal * lift;
    }
}

}  // namespace Shapes
