/*
 * Keeps a body's velocity and gathered force, and registers it with the physics world while
 * enabled. Switching it on or off also reshapes the colliders below it, whose body may then be
 * another.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Type.h"

Rigidbody2D::~Rigidbody2D() {
    if (body_) service<PhysicsWorld>().remove(*this);
}

void Rigidbody2D::describe(Type<Rigidbody2D>& type) {
    type.choice("kind", &Rigidbody2D::kind_, "dynamic kinematic static")
        .field("mass", &Rigidbody2D::mass_)
        .field("gravityScale", &Rigidbody2D::gravityScale_)
        .field("drag", &Rigidbody2D::drag_);
}

void Rigidbody2D::setKind(Kind kind) {
    // Setting the same kind again keeps the motion, as the old kind is compared before anything is
    // cleared.
    if (std::exchange(kind_, kind) != kind && kind != Kind::Dynamic) velocity_ = force_ = Vec2(0);
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (kind_ != Kind::Static) velocity_ = velocity;
}

void Rigidbody2D::addForce(Vec2 force) {
    if (kind_ == Kind::Dynamic) force_ += force;
}

void Rigidbody2D::onEnable() {
    service<PhysicsWorld>().add(*this);
    reshapeColliders();
}

void Rigidbody2D::onDisable() {
    if (body_) service<PhysicsWorld>().remove(*this);
    velocity_ = force_ = Vec2(0);
    // When the whole object goes inactive, its colliders are not reshaped.
    if (object().active()) reshapeColliders();
}

void Rigidbody2D::reshapeColliders() {
    for (Collider2D* collider : object().getAllBelow<Collider2D>()) collider->reshape();
}
