#pragma once

#include <glm/common.hpp>

#include "engine/core/Math.h"

/// A point of the plane z = 0 after `matrix`, as the cameras see it.
inline Vec2 transformed(const Mat4& matrix, Vec2 point) {
    return Vec2(matrix[0]) * point.x + Vec2(matrix[1]) * point.y + Vec2(matrix[3]);
}

/// A quarter turn anticlockwise.
inline Vec2 perpendicular(Vec2 v) { return {-v.y, v.x}; }

inline Vec2 unitAt(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

inline Rect grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

inline Rect including(const Rect& rect, Vec2 point) { return {glm::min(rect.min, point), glm::max(rect.max, point)}; }

/// Has no area when they do not meet.
inline Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::max(min, glm::min(a.max, b.max))};
}

/// The point at these fractions of the way from `min` to `max`.
inline Vec2 pointIn(const Rect& rect, Vec2 fractions) { return rect.min + rect.size() * fractions; }
