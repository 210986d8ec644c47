#pragma once

#include "engine/core/Math.h"

/// Whether a rectangle of the screen holds a point: its left and bottom edges count, its right and top ones do not.
inline bool holdsPixel(const Rect& rect, Vec2 point) {
    return point.x >= rect.min.x && point.x < rect.max.x && point.y >= rect.min.y && point.y < rect.max.y;
}
