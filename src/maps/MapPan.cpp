/*
 * Pans the map camera in three phases. press ends a glide and notes the pointer, drag moves the
 * camera and remembers the last step, and release lets glide repeat that step in ever smaller
 * size, once a frame. The bounds from fit limit every move.
 */
#include "maps/MapPan.h"

#include <utility>

#include "engine/core/Object.h"

namespace {

constexpr float glideFactor = 0.92f, leastGlideStep = 0.0001f;
constexpr float bounceZone = 0.25f, bounceStep = 0.04f;

}  // namespace

void MapPan::fit(const Rect& map, Vec2 viewSize) {
    // On a map from 0 to 10, a view of 4 gives the bounds 2 and 8; a view of 14 gives 5 and 5.
    const Vec2 low = glm::min(map.min + viewSize / 2.f, map.centre());
    const Vec2 high = glm::max(map.max - viewSize / 2.f, map.centre());
    levaGranica = low.x;
    desnaGranica = high.x;
    donjaGranica = low.y;
    gornjaGranica = high.y;
}

Vec2 MapPan::clamped(Vec2 position) const {
    return glm::clamp(position, Vec2(levaGranica, donjaGranica), Vec2(desnaGranica, gornjaGranica));
}

void MapPan::press(Vec2 pointer) {
    stop();
    lastPointer_ = pointer;
}

void MapPan::drag(Object& camera, Vec2 pointer, Vec2 unitsPerPixel, float follow) {
    pomeraj = (pointer - std::exchange(lastPointer_, pointer)) * unitsPerPixel;
    if (pomeraj != Vec2(0)) moved = true;
    camera.setXY(clamped(Vec2(camera.position()) - pomeraj * follow));
}

void MapPan::release() {
    // A press without movement starts no glide.
    if (std::exchange(moved, false)) released = bounce = true;
}

void MapPan::glide(Object& camera) {
    if (!released || std::abs(pomeraj.x) <= leastGlideStep) return;
    const Vec2 position = camera.position();
    if (bounce) bounceOffEdge(position);
    camera.setXY(clamped(position - pomeraj));
    // A step of 0.5 fades out after about a hundred frames.
    pomeraj *= glideFactor;
}

void MapPan::bounceOffEdge(Vec2 position) {
    // When the vertical bounds are equal, the camera is at both of them, and the glide's one
    // bounce would be spent at once.
    const bool pansVertically = donjaGranica < gornjaGranica;
    if (position.x <= levaGranica + bounceZone)
        pomeraj.x = -bounceStep;
    else if (position.x >= desnaGranica - bounceZone)
        pomeraj.x = bounceStep;
    else if (pansVertically && position.y <= donjaGranica + bounceZone)
        pomeraj.y = -bounceStep;
    else if (pansVertically && position.y >= gornjaGranica - bounceZone)
        pomeraj.y = bounceStep;
    else
        return;
    bounce = false;
}
