#pragma once

#include "engine/core/Component.h"

/// Moves its object in the plane. Rotation is fixed. Colliders on it and below it are its shapes.
class Rigidbody2D : public Component {
public:
    enum class Kind { Dynamic, Kinematic, Static };

    /// Fields: kind, mass, gravityScale, drag.
    static void describe(Type<Rigidbody2D>& type);

    Kind kind() const;
    /// A body that stops being dynamic loses its velocity.
    void setKind(Kind kind);
    void setKinematic(bool kinematic) { setKind(kinematic ? Kind::Kinematic : Kind::Dynamic); }

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Acts for the next physics step.
    void addForce(Vec2 force);

    float mass() const;
    void setMass(float mass);
    float drag() const;
    void setDrag(float drag);
    float gravityScale() const;
    void setGravityScale(float scale);
};
