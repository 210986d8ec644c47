#pragma once

#include "engine/core/Object.h"

/// The height of a surface's marker child, or of the surface itself when it has none.
inline float markerHeight(const Object& surface, std::string_view marker) {
    const Object* found = surface.find(marker);
    return (found ? *found : surface).position().y;
}

inline float topOf(const Object& surface) { return markerHeight(surface, "TriggerPositionUp"); }
inline float bottomOf(const Object& surface) { return markerHeight(surface, "TriggerPositionDown"); }
