#pragma once

#include <vector>

#include "engine/core/Component.h"

class Rigidbody2D;

/// The field is "friction bounciness".
struct PhysicsMaterial2D {
    float friction = 0.4f, bounciness = 0;
};

/// A shape of the body on its nearest ancestor that has one, or else a fixed one. It follows its object's pose.
class Collider2D : public Component {
public:
    /// Fields: offset, trigger, material.
    static void describe(Type<Collider2D>& type);

    bool isTrigger() const;
    /// What it overlaps is left in the old way and entered in the new.
    void setTrigger(bool trigger);
    void setMaterial(PhysicsMaterial2D material);
    Rigidbody2D* body() const;
    Rect bounds() const;
};

/// Fields: size, radius (of the corners).
class BoxCollider2D : public Collider2D {};
/// Field: radius.
class CircleCollider2D : public Collider2D {};
/// Field: points, "x y, x y, ...", an outline that may be concave.
class PolygonCollider2D : public Collider2D {
public:
    void setPoints(std::vector<Vec2> points);
};
