#pragma once

#include "engine/core/Component.h"

class Camera;

/// Points of the view, in rows from the top.
enum class Edge { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// Puts an object `offset` world units from an edge or corner of a camera's view. It keeps its z.
void pinToScreen(Object& object, const Camera& camera, Edge edge, Vec2 offset = Vec2(0));

/// Pins its object once, at the start.
class Pin : public Component {
public:
    /// Fields: to, offset, camera (by default the topmost one that sees the object).
    static void describe(Type<Pin>& type);

private:
    void onStart() override;

    Edge edge_ = Edge::Centre;
    Vec2 offset_{0};
    Ref<Camera> camera_;
};
