#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

// Space: x right, y up, cameras look along +z. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float noLimit = std::numeric_limits<float>::infinity();

/// Straight (not premultiplied) colour; white by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    /// The rectangle that encloses this one after `matrix`.
    Rect transformed(const Mat4& matrix) const;
    bool operator==(const Rect&) const = default;
};

/// Interpolates with the fraction clamped to 0..1, which lands exactly on `to` at 1.
float lerpClamped(float from, float to, float fraction);
Vec2 lerpClamped(Vec2 from, Vec2 to, float fraction);
Vec3 lerpClamped(Vec3 from, Vec3 to, float fraction);
Color lerpClamped(Color from, Color to, float fraction);
Quat lerpClamped(Quat from, Quat to, float fraction);

/// Moves by at most `step`, and returns exactly `to` on arrival.
float moveTowards(float from, float to, float step);
Vec3 moveTowards(Vec3 from, Vec3 to, float step);

/// Critically damped easing toward `to` that never overshoots; `velocity` is its state between calls.
float smoothDamp(float from, float to, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Euler angles, applied z, x, y. A model faces +z at yaw 0 and +x at yaw 90.
Quat fromEuler(Vec3 degrees);
