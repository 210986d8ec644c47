/*
 * Interpolation, easing and rotation helpers that depend on nothing but their arguments. The
 * lerpClamped() overloads share mixClamped(), and the scalar smoothDamp() runs through the vector
 * one.
 */
#include "engine/core/Math.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace {

template <class V>
V mixClamped(V from, V to, float fraction) {
    // `to` is returned as it is, since the sum could miss it by a rounding error.
    return fraction >= 1 ? to : from + (to - from) * std::max(fraction, 0.f);
}

}  // namespace

Rect Rect::transformed(const Mat4& matrix) const {
    const Vec2 middle = matrix * glm::vec4(centre(), 0, 1);
    // Each side contributes the absolute reach of its turned axis. A 4 by 2 rectangle turned by 90
    // degrees gives (0, 4) + (2, 0), so it becomes 2 by 4.
    const Vec2 extent = glm::abs(Vec2(matrix[0]) * size().x) + glm::abs(Vec2(matrix[1]) * size().y);
    return around(middle, extent);
}

float lerpClamped(float from, float to, float fraction) { return mixClamped(from, to, fraction); }
Vec2 lerpClamped(Vec2 from, Vec2 to, float fraction) { return mixClamped(from, to, fraction); }
Vec3 lerpClamped(Vec3 from, Vec3 to, float fraction) { return mixClamped(from, to, fraction); }

Color lerpClamped(Color from, Color to, float fraction) {
    return {mixClamped(from.r, to.r, fraction), mixClamped(from.g, to.g, fraction), mixClamped(from.b, to.b, fraction),
            mixClamped(from.a, to.a, fraction)};
}

Quat lerpClamped(Quat from, Quat to, float fraction) {
    // q and -q are the same rotation; flipping the sign takes the shorter way round. The mix is
    // not of unit length, hence the normalizing.
    return glm::normalize(mixClamped(from, glm::dot(from, to) < 0 ? -to : to, fraction));
}

float moveTowards(float from, float to, float step) {
    return std::abs(to - from) <= step ? to : from + std::copysign(step, to - from);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = glm::distance(from, to);
    // The test for 0 avoids a division by zero when `step` is negative.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Vec3 smoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime <= 0) return from;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * deltaTime);

    // The speed limit works by aiming at a nearer point.
    const Vec3 aim = moveTowards(from, to, maxSpeed * smoothTime);
    const Vec3 offset = from - aim;
    // This is the exact solution of a critically damped spring over deltaTime, so a long frame
    // does not make it unstable.
    const Vec3 push = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * push) * decay;
    const Vec3 result = aim + (offset + push) * decay;

    // A positive product means the target was passed: from 0 to 10 with a result of 10.5 gives 10
    // * 0.5. It then stops on the target, without speed.
    if (glm::dot(to - from, result - to) <= 0) return result;
    velocity = Vec3(0);
    return to;
}

float smoothDamp(float from, float to, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    Vec3 alongX{velocity, 0, 0};
    const float result = smoothDamp({from, 0, 0}, {to, 0, 0}, alongX, smoothTime, maxSpeed, deltaTime).x;
    velocity = alongX.x;
    return result;
}

Quat fromEuler(Vec3 degrees) {
    const Vec3 half = glm::radians(degrees) / 2.f;
    const Quat roll(std::cos(half.z), 0, 0, std::sin(half.z));
    // With x and y at 0 the other two factors are the identity, so a flat rotation skips the
    // products.
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return Quat(std::cos(half.y), 0, std::sin(half.y), 0) * Quat(std::cos(half.x), std::sin(half.x), 0, 0) * roll;
}
