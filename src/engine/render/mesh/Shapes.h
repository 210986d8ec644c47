#pragma once

#include "engine/render/mesh/Curves.h"
#include "engine/render/mesh/Surface.h"

/// The shapes that parts are made of; see docs/models.md.
namespace Shapes {

Surface ellipsoid(Vec3 radius, float detail);
/// A ring that lies in the xz plane.
Surface torus(float radius, float thickness, float detail);
/// A profile of (radius, y) turned about the y axis.
Surface lathe(Curves::Flat profile, float detail);
/// Follows the path, and has round ends.
Surface tube(const Curves::Thick& path, float detail);
/// A slab with a rounded rim, in the xy plane.
Surface extrusion(Curves::Flat outline, float depth);

/// A flat fill in the xy plane, fine enough to be bent. All of the outline must be in sight of its middle.
Surface patch(const Curves::Flat& outline, float detail);
/// A flat line in the xy plane that is widest in its middle.
Surface stroke(const Curves::Flat& line, float width);
/// Bends a flat surface onto an ellipsoid, with the origin on its +z pole, `lift` above the skin.
void wrap(Surface& flat, Vec3 radius, float lift);

}  // namespace Shapes
