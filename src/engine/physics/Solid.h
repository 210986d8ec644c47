#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

inline b2Vec2 toBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromBox2D(b2Vec2 v) { return {v.x, v.y}; }
inline b2AABB toBox2D(const Rect& r) { return {toBox2D(r.min), toBox2D(r.max)}; }

std::unique_ptr<b2Shape> makeShape(const Convex& piece, Vec2 shift = Vec2(0));
Rect boundsOf(const std::vector<Convex>& pieces, Vec2 position);

std::vector<Collider2D*> inSceneOrder(std::vector<Solid*> solids);

/// A live collider as the physics world knows it.
struct Solid {
    struct Piece {
        std::unique_ptr<b2Shape> shape;
        /// About `position`, like the shape.
        Rect bounds;
    };

    explicit Solid(Collider2D& collider);

    static Solid& of(b2Fixture& fixture);

    void setShape(std::vector<Convex> convex);
    Rect bounds() const { return {position + localBounds.min, position + localBounds.max}; }
    bool meets(const Solid& other) const { return meeting.has(other.layer) && other.meeting.has(layer); }

    bool contains(Vec2 point) const;
    bool overlaps(const b2Shape& shape, Vec2 at, const Rect& shapeBounds) const;
    bool overlaps(const Solid& other) const;
    /// Where a line first meets it, as a fraction of the line; above 1 when it does not.
    float cast(Vec2 from, Vec2 to, Vec2& normal) const;

    Collider2D& collider;
    /// Its place in scene order.
    std::uint64_t order = 0;

    Vec2 position{0};
    glm::mat2 turnAndScale{0};
    Layer layer = 0;
    LayerMask meeting;
    Ref<Rigidbody2D> body;
    /// From the body's position to its own.
    Vec2 arm{0};

    std::vector<Convex> outline;
    std::vector<Piece> pieces;
    Rect localBounds;
    int proxy = b2_nullNode;

    /// Only a collider that is no trigger is in Box2D's world: on its body, or on a fixed one of its own.
    std::vector<b2Fixture*> fixtures;
    b2Body* fixedBody = nullptr;

    /// Those it forms a trigger pair with.
    std::vector<Solid*> overlapping;
    bool stale = false, reshaped = true, changed = false;
};
