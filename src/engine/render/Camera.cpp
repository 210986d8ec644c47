/*
 * Converts between screen, viewport and world positions for an orthographic camera, and finds the
 * box collider under a screen point. Enabled cameras enter themselves in a shared list, which all
 * returns sorted by order. pick turns the point into a world position and searches the live boxes;
 * pickTopmost asks one camera after another until a box is found.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Service.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/ClipBox.h"

namespace {

struct LiveCameras : Service {
    std::vector<Camera*> all;
};

}  // namespace

void Camera::describe(Type<Camera>& type) {
    type.field("size", &Camera::size)
        .field("minWidth", &Camera::minWidth_)
        .field("order", &Camera::order)
        .field("layers", &Camera::layers)
        .field("background", &Camera::background)
        .field("viewport", &Camera::viewport)
        .field("far", &Camera::far);
}

Camera& Camera::main() { return taggedObject("MainCamera").get<Camera>(); }

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> cameras = service<LiveCameras>().all;
    // The sort works on a copy and is stable, so cameras of equal order stay in the order in which
    // they were enabled.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->order < b->order; });
    return cameras;
}

// size is half the height of the view. With a minWidth_ of 16 and an aspect of 2 it becomes at
// least 4, for a view of 16 by 8.
void Camera::onAwake() { size = std::max(size, minWidth_ / 2 / aspect()); }
void Camera::onEnable() { service<LiveCameras>().all.push_back(this); }
void Camera::onDisable() { std::erase(service<LiveCameras>().all, this); }

float Camera::aspect() const { return Screen::aspect() * viewport.size().x / viewport.size().y; }
Rect Camera::view() const { return Rect::around(object().position(), Vec2(aspect(), 1) * (2 * size)); }

Vec3 Camera::viewportToWorld(Vec2 viewportPoint) const {
    const Rect seen = view();
    return {seen.min + seen.size() * viewportPoint, object().position().z};
}

Vec3 Camera::screenToWorld(Vec2 screenPoint) const {
    // For a viewport over the right half of the screen, 0.75 of the screen's width becomes (0.75 -
    // 0.5) / 0.5 = 0.5.
    return viewportToWorld((screenPoint / Screen::size() - viewport.min) / viewport.size());
}

Vec2 Camera::worldToScreen(Vec2 worldPoint) const {
    const Rect seen = view();
    return (viewport.min + (worldPoint - seen.min) / seen.size() * viewport.size()) * Screen::size();
}

bool Camera::sees(const Object& other) const {
    if (!layers.has(other.layer())) return false;
    const float distance = other.position().z - object().position().z;
    return distance >= 0 && distance <= far;
}

BoxCollider* Camera::pick(Vec2 screenPoint) const {
    if (!viewport.contains(screenPoint / Screen::size())) return nullptr;
    const Vec2 point = screenToWorld(screenPoint);
    BoxCollider* nearest = nullptr;
    for (BoxCollider* box : BoxCollider::allLive()) {
        if (!sees(box->object()) || !box->bounds().contains(point) || ClipBox::hides(box->object(), point)) continue;
        if (ClipBox::hides(box->object(), point)) continue;
        // At equal depth the box found first stays.
        if (!nearest || box->depth() < nearest->depth()) nearest = box;
    }
    return nearest;
}

std::string Camera::pickName(Vec2 screenPoint) const {
    const BoxCollider* box = pick(screenPoint);
    return box ? box->name() : std::string();
}

BoxCollider* Camera::pickTopmost(Vec2 screenPoint) {
    const std::vector<Camera*> cameras = all();
    // Goes from the highest order down, so a camera with a lower one is asked only when those
    // above it found nothing.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera)
        if (BoxCollider* box = (*camera)->pick(screenPoint)) return box;
    return nullptr;
}
