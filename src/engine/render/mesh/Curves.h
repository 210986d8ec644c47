#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

/// Lines through given points. `detail` is 1 for a figure of the size it has in a run.
namespace Curves {

using Flat = std::vector<Vec2>;
/// Points in space, with a radius in w.
using Thick = std::vector<glm::vec4>;

/// How many corners a circle needs to look round; an even number.
int corners(float radius, float detail);
/// Anticlockwise from the bottom.
Flat ellipse(Vec2 radius, float detail);

/// A smooth curve through the points. A point given twice is a corner.
Thick smooth(const Thick& points, bool closed, float detail);
Flat smooth(const Flat& points, bool closed, float detail);
/// Adds a point just before and after each corner, so that the straight stretches are shaded flat.
Flat sharpen(const Flat& points, bool closed);

/// At each point, the unit vector to the right of the line.
Flat normals(const Flat& points, bool closed);
/// Positive when the outline runs anticlockwise.
float area(const Flat& outline);
/// Cuts an anticlockwise outline, which may be concave, into triangles.
std::vector<std::array<int, 3>> triangulate(const Flat& outline);

}  // namespace Curves
