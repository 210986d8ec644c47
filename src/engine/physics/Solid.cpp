/*
 * Holds a collider's geometry as Box2D shapes and answers point, overlap and ray tests on it
 * without a b2World. setShape builds the pieces and their bounds about the origin, and the tests
 * bring their input into that frame by subtracting position. Moving a solid therefore needs no new
 * shapes, but position must be current before a test.
 */
#include "engine/physics/Solid.h"

namespace {

b2Transform placedAt(Vec2 position) { return {toBox2D(position), b2Rot(0)}; }

Rect shifted(const Rect& rect, Vec2 shift) { return {rect.min + shift, rect.max + shift}; }

}  // namespace

std::unique_ptr<b2Shape> makeShape(const Convex& piece, Vec2 shift) {
    if (piece.points.size() == 1) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_p = toBox2D(piece.points[0] + shift);
        circle->m_radius = piece.radius;
        return circle;
    }
    // Filled in by hand: b2PolygonShape::Set aborts on slivers.
    auto polygon = std::make_unique<b2PolygonShape>();
    // The points must run counter-clockwise, with no two equal neighbours and at most
    // b2_maxPolygonVertices of them. An edge along (1, 0) then gets the normal (0, -1), which
    // points out of the bottom side.
    const int count = polygon->m_count = static_cast<int>(piece.points.size());
    Vec2 sum{0};
    for (int i = 0; i < count; ++i) {
        const Vec2 edge = glm::normalize(piece.points[(i + 1) % count] - piece.points[i]);
        polygon->m_vertices[i] = toBox2D(piece.points[i] + shift);
        polygon->m_normals[i] = {edge.y, -edge.x};
        sum += piece.points[i];
    }
    polygon->m_centroid = toBox2D(sum / static_cast<float>(count) + shift);
    return polygon;
}

Rect boundsOf(const std::vector<Convex>& pieces, Vec2 position) {
    if (pieces.empty()) return {position, position};
    // Starts inside out, so that the first point sets both corners.
    Rect all{Vec2(noLimit), Vec2(-noLimit)};
    for (const Convex& piece : pieces)
        for (const Vec2 point : piece.points)
            all = {glm::min(all.min, point - piece.radius), glm::max(all.max, point + piece.radius)};
    return shifted(all, position);
}

std::vector<Collider2D*> inSceneOrder(std::vector<Solid*> solids) {
    std::ranges::sort(solids, {}, &Solid::order);
    // Sorting has to come first, as unique drops only equal neighbours.
    solids.erase(std::unique(solids.begin(), solids.end()), solids.end());
    std::vector<Collider2D*> colliders;
    colliders.reserve(solids.size());
    for (Solid* solid : solids) colliders.push_back(&solid->collider);
    return colliders;
}

Solid::Solid(Collider2D& collider) : collider(collider) {
    constexpr int componentBits = 8;
    const auto& siblings = collider.object().components();
    const auto place = std::ranges::find(siblings, &collider, &std::unique_ptr<Component>::get);
    // The component's index fills the low 8 bits: serial 5 and index 2 give 5 * 256 + 2 = 1282.
    // Objects stay in order of their serials as long as an index is below 256.
    order = (collider.object().serial() << componentBits) + static_cast<std::uint64_t>(place - siblings.begin());
}

Solid& Solid::of(b2Fixture& fixture) {
    return *reinterpret_cast<Solid*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

void Solid::setShape(std::vector<Convex> convex) {
    outline = std::move(convex);
    pieces.clear();
    for (const Convex& piece : outline) pieces.push_back({makeShape(piece), boundsOf({piece}, Vec2(0))});
    localBounds = boundsOf(outline, Vec2(0));
}

bool Solid::contains(Vec2 point) const {
    const Vec2 local = point - position;
    return std::ranges::any_of(pieces, [local](const Piece& piece) {
        return piece.bounds.contains(local) && piece.shape->TestPoint(placedAt(Vec2(0)), toBox2D(local));
    });
}

bool Solid::overlaps(const b2Shape& shape, Vec2 at, const Rect& shapeBounds) const {
    // The shape's bounds as seen from this solid: with the shape at (5, 0) and the solid at (3, 0)
    // they shift by (2, 0).
    const Rect area = shifted(shapeBounds, at - position);
    return std::ranges::any_of(pieces, [&](const Piece& piece) {
        return piece.bounds.overlaps(area) &&
               b2TestOverlap(piece.shape.get(), 0, &shape, 0, placedAt(Vec2(0)), placedAt(at - position));
    });
}

bool Solid::overlaps(const Solid& other) const {
    return std::ranges::any_of(
        pieces, [&](const Piece& piece) { return other.overlaps(*piece.shape, position, piece.bounds); });
}

float Solid::cast(Vec2 from, Vec2 to, Vec2& normal) const {
    // Box2D's own rays miss a shape that they start in.
    if (contains(from)) {
        // A line that starts inside is met at once, with a normal that faces back along it, or up
        // if the line has no length.
        normal = from == to ? Vec2(0, 1) : glm::normalize(from - to);
        return 0;
    }
    const b2RayCastInput ray{toBox2D(from - position), toBox2D(to - position), 1};
    float nearest = noLimit;
    for (const Piece& piece : pieces) {
        b2RayCastOutput hit;
        // Pieces are in no order along the ray, so the smallest fraction wins. If none is hit,
        // noLimit is returned and normal is left as it was.
        if (!piece.shape->RayCast(&hit, ray, placedAt(Vec2(0)), 0) || hit.fraction >= nearest) continue;
        nearest = hit.fraction;
        normal = fromBox2D(hit.normal);
    }
    return nearest;
}
