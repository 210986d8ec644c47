/*
 * Keeps a service-held list of the enabled boxes, in the order they were enabled, which onEnable
 * extends and onDisable shrinks. A box's world rectangle and depth are worked out from its
 * object's pose on each call.
 */
#include "engine/input/BoxCollider.h"

#include "engine/core/Service.h"
#include "engine/scene/Type.h"

namespace {

struct LiveBoxes : Service {
    std::vector<BoxCollider*> all;
};

}  // namespace

void BoxCollider::describe(Type<BoxCollider>& type) {
    type.field("size", &BoxCollider::size).field("centre", &BoxCollider::centre);
}

const std::vector<BoxCollider*>& BoxCollider::allLive() { return service<LiveBoxes>().all; }
Rect BoxCollider::bounds() const { return Rect::around(centre, size).transformed(object().worldMatrix()); }
float BoxCollider::depth() const { return object().toWorld(centre).z; }

void BoxCollider::onEnable() { service<LiveBoxes>().all.push_back(this); }
void BoxCollider::onDisable() { std::erase(service<LiveBoxes>().all, this); }
