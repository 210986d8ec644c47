/*
 * Adds the three concrete colliders and Rigidbody2D to a type table under their class names;
 * Collider2D itself is abstract.
 */
#include "engine/physics/Components.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Type.h"

void addPhysicsTypes(TypeTable& types) {
    types.add<BoxCollider2D>("BoxCollider2D");
    types.add<CircleCollider2D>("CircleCollider2D");
    types.add<PolygonCollider2D>("PolygonCollider2D");
    types.add<Rigidbody2D>("Rigidbody2D");
}
