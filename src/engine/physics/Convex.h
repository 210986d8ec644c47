#pragma once

#include <vector>

#include "engine/core/Math.h"

/// A convex polygon, or with one point a circle.
struct Convex {
    std::vector<Vec2> points;
    float radius = 0;
};

/// Positive when the outline runs counter-clockwise.
float signedArea(const std::vector<Vec2>& outline);

/// Cuts an outline into convex polygons of at most `maxPoints` corners. Gives nothing when it has no area, or crosses
/// itself so that it cannot be cut.
std::vector<Convex> convexPieces(std::vector<Vec2> outline, size_t maxPoints);
