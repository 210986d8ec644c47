#pragma once

#include "engine/core/Component.h"

class b2Body;

/// Moves its object in the plane. Rotation is fixed. Colliders on it and below it are its shapes.
class Rigidbody2D : public Component {
public:
    enum class Kind { Dynamic, Kinematic, Static };

    /// Fields: kind, mass, gravityScale, drag.
    static void describe(Type<Rigidbody2D>& type);

    ~Rigidbody2D() override;

    Kind kind() const { return kind_; }
    /// A body that stops being dynamic loses its velocity.
    void setKind(Kind kind);
    void setKinematic(bool kinematic) { setKind(kinematic ? Kind::Kinematic : Kind::Dynamic); }

    Vec2 velocity() const { return velocity_; }
    /// A static body keeps still.
    void setVelocity(Vec2 velocity);
    /// Acts on a dynamic body, for the next physics step.
    void addForce(Vec2 force);

    float mass() const { return mass_; }
    void setMass(float mass) { mass_ = mass; }
    float drag() const { return drag_; }
    void setDrag(float drag) { drag_ = drag; }

private:
    friend class PhysicsWorld;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override { moved_ = true; }
    void reshapeColliders();

    Kind kind_ = Kind::Dynamic;
    Vec2 velocity_{0}, force_{0};
    float mass_ = 1, drag_ = 0, gravityScale_ = 1;

    /// There while it is live.
    b2Body* body_ = nullptr;
    /// Where the object was when it last agreed with `body_`.
    Vec2 syncedAt_{0};
    bool moved_ = false;
};
