/*
 * Measures a clip box in world units and tests points against the boxes above an object.
 */
#include "engine/render/ClipBox.h"

#include "engine/scene/Type.h"

void ClipBox::describe(Type<ClipBox>& type) { type.field("size", &ClipBox::size); }

// The walk starts at the parent, so a box on the object itself does not count; one enabled box
// that misses the point is enough.
bool ClipBox::hides(const Object& object, Vec2 worldPoint) {
    for (const Object* above = object.parent(); above; above = above->parent()) {
        const auto* box = above->tryGet<ClipBox>();
        if (box && box->enabled() && !box->bounds().contains(worldPoint)) return true;
    }
    return false;
}

Rect ClipBox::bounds() const { return Rect::around(Vec2(0), size).transformed(object().worldMatrix()); }
