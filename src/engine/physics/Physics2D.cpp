/*
 * Answers line and overlap queries from the PhysicsWorld's solids and passes steps on to it. Each
 * query syncs the world first, so that poses changed since the last step count, then takes the
 * solids near its box and tests each one's layer and exact shape.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace {

PhysicsWorld& syncedWorld() {
    auto& world = service<PhysicsWorld>();
    world.sync();
    return world;
}

std::vector<Collider2D*> overlapping(const b2Shape& shape, Vec2 centre, Vec2 size, LayerMask layers) {
    std::vector<Solid*> found;
    syncedWorld().forEachNear(Rect::around(centre, size), [&](Solid& solid) {
        if (layers.has(solid.layer) && solid.overlaps(shape, centre, Rect::around(Vec2(0), size)))
            found.push_back(&solid);
    });
    // Sorting makes the first element, which overlapCircle returns, independent of the order in
    // which the solids were visited.
    return inSceneOrder(std::move(found));
}

}  // namespace

namespace Physics2D {

Hit2D linecast(Vec2 from, Vec2 to, LayerMask layers) {
    const Solid* nearest = nullptr;
    float fraction = 1;
    Vec2 normal{0};
    syncedWorld().forEachNear({glm::min(from, to), glm::max(from, to)}, [&](const Solid& solid) {
        if (!layers.has(solid.layer)) return;
        Vec2 hitNormal{0};
        const float hit = solid.cast(from, to, hitNormal);
        // A hit right at `to`, fraction 1, still counts. Of two equal hits the solid with the
        // lower order wins, whichever is visited first.
        if (hit > fraction || (hit == fraction && nearest && nearest->order < solid.order)) return;
        nearest = &solid;
        fraction = hit;
        normal = hitNormal;
    });
    if (!nearest) return {};
    return {nearest->collider, from + (to - from) * fraction, normal};
}

Collider2D* overlapCircle(Vec2 centre, float radius, LayerMask layers) {
    b2CircleShape circle;
    circle.m_radius = radius;
    const auto found = overlapping(circle, centre, Vec2(2 * radius), layers);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> overlapArea(Rect area, LayerMask layers) {
    b2PolygonShape box;
    box.SetAsBox(area.size().x / 2, area.size().y / 2);
    return overlapping(box, area.centre(), area.size(), layers);
}

void step(float seconds) { service<PhysicsWorld>().step(seconds); }

}  // namespace Physics2D
