#pragma once

#include <glm/mat2x2.hpp>

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Convex.h"

class Rigidbody2D;
struct Collision2D;
struct Field;
struct Solid;

/// The field is "friction bounciness".
struct PhysicsMaterial2D {
    float friction = 0.4f, bounciness = 0;
};

void read(const Field& field, PhysicsMaterial2D& value);

/// A shape of the body on its nearest ancestor that has one, or else a fixed one. It follows its object's pose.
class Collider2D : public Component {
public:
    /// Fields: offset, trigger, material.
    static void describe(Type<Collider2D>& type);

    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return trigger_; }
    /// What it overlaps is left in the old way and entered in the new.
    void setTrigger(bool trigger);
    PhysicsMaterial2D material() const { return material_; }
    void setMaterial(PhysicsMaterial2D material);
    Vec2 offset() const { return offset_; }
    Rigidbody2D* body() const;
    Rect bounds() const;
    /// The colliders it collides with or, where one of the two is a trigger, overlaps, as of the last step.
    std::vector<Collider2D*> touching() const;
    /// Its solid contacts in the last step; one collider may be touched in several places, such as a floor and a cliff.
    std::vector<Collision2D> collisions() const;

protected:
    void reshape();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    /// Its shape before the offset and the object's pose.
    virtual std::vector<Convex> localPieces() const = 0;
    /// The same turned and scaled, about the object's position.
    std::vector<Convex> pieces(const glm::mat2& turnAndScale) const;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;

    Vec2 offset_{0};
    PhysicsMaterial2D material_;
    bool trigger_ = false;
    /// There while it is live.
    std::unique_ptr<Solid> solid_;
};

class BoxCollider2D : public Collider2D {
public:
    /// Fields: size, radius (of the corners).
    static void describe(Type<BoxCollider2D>& type);

    Vec2 size() const { return size_; }

private:
    std::vector<Convex> localPieces() const override;

    Vec2 size_{1};
    float radius_ = 0;
};

class CircleCollider2D : public Collider2D {
public:
    /// Field: radius.
    static void describe(Type<CircleCollider2D>& type);

    float radius() const { return radius_; }

private:
    std::vector<Convex> localPieces() const override { return {{{Vec2(0)}, radius_}}; }

    float radius_ = 0.5f;
};

class PolygonCollider2D : public Collider2D {
public:
    /// Field: points, "x y, x y, ...", an outline that may be concave.
    static void describe(Type<PolygonCollider2D>& type);

    /// Throws when the outline has no area or cannot be cut into convex pieces.
    void setPoints(std::vector<Vec2> points);

private:
    std::vector<Convex> localPieces() const override { return pieces_; }

    std::vector<Convex> pieces_;
};
