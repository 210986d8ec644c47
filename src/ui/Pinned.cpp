/*
 * Undoes the parent's world scale on each late update, and puts the object back once it is more
 * than 0.01 from its place.
 */
#include "ui/Pinned.h"

#include "engine/Engine.h"

void Pinned::describe(Type<Pinned>& type) { type.field("place", &Pinned::place_); }

void Pinned::onLateUpdate() {
    constexpr float tolerance = 0.01f;
    Object& self = object();
    const Vec3 scale = self.parent() ? 1.f / self.parent()->worldScale() : Vec3(1);
    if (self.localScale() != scale) self.setLocalScale(scale);
    if (glm::distance(self.position(), place_) > tolerance) self.setPosition(place_);
}
