#pragma once

#include "engine/core/Math.h"

class Object;

/// Moves a map's camera under the finger, lets it glide on after a fling, and keeps it within its bounds.
class MapPan {
public:
    /// Sets the bounds so that a view of that size stays on `map`. A view too large for the map is centred on it.
    void fit(const Rect& map, Vec2 viewSize);
    Vec2 clamped(Vec2 position) const;

    /// Also ends a glide.
    void press(Vec2 pointer);
    /// The camera moves against the pointer by `follow` of the step, which is `unitsPerPixel` times its movement.
    void drag(Object& camera, Vec2 pointer, Vec2 unitsPerPixel, float follow = 1);
    void release();
    /// One frame of the glide, if there is one.
    void glide(Object& camera);
    void stop() { released = false; }

    /// "Left, right, lower and upper bound" of the camera's position.
    float levaGranica = 0, desnaGranica = 0, donjaGranica = 0, gornjaGranica = 0;

private:
    void bounceOffEdge(Vec2 position);

    Vec2 lastPointer_{0};
    /// "Shift": the last step of the drag, then that of the glide. The camera moves against it.
    Vec2 pomeraj{0};
    bool moved = false, released = false;
    /// This glide has not yet bounced.
    bool bounce = false;
};
