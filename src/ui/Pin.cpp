/*
 * Places an object relative to a point of a camera's view, once, when it starts.
 */
#include "ui/Pin.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

void pinToScreen(Object& object, const Camera& camera, Edge edge, Vec2 offset) {
    // `Right` is 5, so column 2 and row 1, which gives the viewport point (1, 0.5); rows count
    // downwards, hence `2 - row`.
    const int column = static_cast<int>(edge) % 3, row = static_cast<int>(edge) / 3;
    object.setXY(Vec2(camera.viewportToWorld(Vec2(column, 2 - row) / 2.f)) + offset);
}

void Pin::describe(Type<Pin>& type) {
    type.choice("to", &Pin::edge_, "topLeft top topRight left centre right bottomLeft bottom bottomRight")
        .field("offset", &Pin::offset_)
        .field("camera", &Pin::camera_);
}

void Pin::onStart() {
    // Without a break, the last camera that sees the object wins.
    if (!camera_)
        for (Camera* camera : Camera::all())
            if (camera->sees(object())) camera_ = camera;
    if (camera_) pinToScreen(object(), *camera_, edge_, offset_);
}
