#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

struct Collision2D {
    Collider2D& other;
    /// The normal points from `other` toward the receiver.
    Vec2 point, normal;
};

struct Hit2D {
    Ref<Collider2D> collider;
    Vec2 point{0}, normal{0};

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Queries see triggers too, and every pose as it is now.
namespace Physics2D {

/// The first collider on the line; one that contains `from` is hit there.
Hit2D linecast(Vec2 from, Vec2 to, LayerMask layers = LayerMask::all());
Collider2D* overlapCircle(Vec2 centre, float radius, LayerMask layers = LayerMask::all());
std::vector<Collider2D*> overlapArea(Rect area, LayerMask layers = LayerMask::all());

/// The engine's: one step, then the contact callbacks.
void step(float seconds);

}  // namespace Physics2D
