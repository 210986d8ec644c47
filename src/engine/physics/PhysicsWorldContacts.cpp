/*
 * Turns contacts into collision and trigger events, and answers what a collider touches now.
 * During a step Box2D asks ShouldCollide about pairs and hands touching contacts to PreSolve,
 * which switches off those that isBuried finds at seams and records the rest in touches_.
 * findCollisionEvents compares these with previousTouches_, while findTriggerEvents compares a
 * fresh query of the tree with the solid's overlapping list. Both only note events; calling the
 * components is left to deliver.
 */
#include "engine/physics/PhysicsWorld.h"

namespace {

bool has(const std::vector<Solid*>& solids, const Solid* solid) {
    return std::ranges::find(solids, solid) != solids.end();
}

bool isTriggerPair(const Solid& a, const Solid& b) {
    // Equal bodies also stand for two colliders that have none.
    return (a.collider.isTrigger() || b.collider.isTrigger()) && a.body != b.body && a.meets(b);
}

}  // namespace

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) { return Solid::of(*a).meets(Solid::of(*b)); }

// Box2D enables a contact anew at each update, so one disabled here is out for this step only and
// is judged again in the next.
void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold* /*old*/) {
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const int count = contact->GetManifold()->pointCount;
    b2Fixture &fixtureA = *contact->GetFixtureA(), &fixtureB = *contact->GetFixtureB();
    Solid &a = Solid::of(fixtureA), &b = Solid::of(fixtureB);
    const Vec2 normal = fromBox2D(manifold.normal), point = fromBox2D(manifold.points[0]);

    // Box2D's normal points from A to B, while isBuried wants it to leave the fixed piece, hence
    // the sign for B. A touch that stays has the lower order first: with a.order 7 and b.order 3
    // the key is (3, 7), and the normal is turned to point from b to a.
    if (isBuried(fixtureA, b, normal, manifold.points, count) || isBuried(fixtureB, a, -normal, manifold.points, count))
        contact->SetEnabled(false);
    else if (a.order < b.order)
        touches_.emplace(PairKey(a.order, b.order), Touch{&a, &b, point, normal});
    else
        touches_.emplace(PairKey(b.order, a.order), Touch{&b, &a, point, -normal});
}

/// Box2D sees each convex piece alone, so a body sliding over a seam meets the side or the corner of the next piece.
/// Such a contact is told by what lies just outside it: more ground.
bool PhysicsWorld::isBuried(b2Fixture& fixed, const Solid& mover, Vec2 normal, const b2Vec2* points, int count) const {
    const Solid& ground = Solid::of(fixed);
    if (!ground.fixedBody || fixed.GetType() != b2Shape::e_polygon) return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(*fixed.GetShape());
    const auto corner = [&](int i) { return ground.position + fromBox2D(polygon.m_vertices[i % polygon.m_count]); };
    const auto inGround = [&](Vec2 point) {
        bool inside = false;
        // An empty area at the point serves as the query. Ground that the mover passes through
        // does not count as cover.
        forEachNear({point, point}, [&](const Solid& solid) {
            inside = inside || (solid.fixedBody && solid.meets(mover) && solid.contains(point));
        });
        return inside;
    };

    constexpr float parallel = 0.99999f;
    int outermost = 0;
    for (int i = 0; i < polygon.m_count; ++i) {
        if (b2Dot(polygon.m_vertices[i] - polygon.m_vertices[outermost], toBox2D(normal)) > 0) outermost = i;
        if (b2Dot(polygon.m_normals[i], toBox2D(normal)) < parallel) continue;

        // On a side: probe in front of each contact point, keeping clear of the side's ends.
        constexpr float clearance = 0.05f, inFront = 0.03f;
        const float length = glm::distance(corner(i), corner(i + 1));
        const Vec2 along = (corner(i + 1) - corner(i)) / length;
        // Half the side is the most the margin can be, or the clamp's lower bound would pass its
        // upper one. A side of length 2 is probed between 0.05 and 1.95, one of length 0.06 at its
        // middle, 0.03.
        const float margin = std::min(clearance, length / 2);
        // A single uncovered point is enough to keep the contact.
        return std::all_of(points, points + count, [&](b2Vec2 point) {
            const float distance = std::clamp(glm::dot(fromBox2D(point) - corner(i), along), margin, length - margin);
            return inGround(corner(i) + along * distance + normal * inFront);
        });
    }

    // On a corner: it is a real one only if no ground beside it rises above the plane of contact.
    constexpr float beside = 0.15f, above = 0.003f;
    // With the normal (0, 1) and the corner at (2, 1) the probes are (2.15, 1.003) and (1.85,
    // 1.003). Ground beside it that stays level at 1 holds neither, so the contact is kept; ground
    // that rises on either side buries it.
    const Vec2 centre = corner(outermost) + normal * above, tangent(normal.y * beside, -normal.x * beside);
    return inGround(centre + tangent) || inGround(centre - tangent);
}

void PhysicsWorld::findCollisionEvents() {
    const auto noteUnmatched = [this](Event::Kind kind, const auto& touches, const auto& others) {
        // upper_bound skips the other touches of the same pair, so two solids that meet with
        // several pieces give one event, with the point of the first touch.
        for (auto next = touches.begin(); next != touches.end(); next = touches.upper_bound(next->first)) {
            const Touch& touch = next->second;
            if (!others.contains(next->first)) note(kind, *touch.first, *touch.second, touch.point, touch.normal);
        }
    };
    noteUnmatched(Event::Kind::CollisionExit, previousTouches_, touches_);
    noteUnmatched(Event::Kind::CollisionEnter, touches_, previousTouches_);
    previousTouches_.clear();
}

// Box2D reports nothing between bodies that are not dynamic, so triggers are not left to it.
void PhysicsWorld::findTriggerEvents(Solid& solid) {
    solid.changed = false;
    std::vector<Solid*> now;
    forEachNear(solid.bounds(), [&](Solid& other) {
        if (isTriggerPair(solid, other) && solid.overlaps(other)) now.push_back(&other);
    });
    for (Solid* other : solid.overlapping) {
        if (has(now, other)) continue;
        // The lists of both solids change together. When the other one is looked at in its turn,
        // its list already agrees and the pair is not noted twice.
        std::erase(other->overlapping, &solid);
        note(Event::Kind::TriggerExit, solid, *other);
    }
    for (Solid* other : now) {
        if (has(solid.overlapping, other)) continue;
        other->overlapping.push_back(&solid);
        note(Event::Kind::TriggerEnter, solid, *other);
    }
    solid.overlapping = std::move(now);
}

void PhysicsWorld::note(Event::Kind kind, Solid& a, Solid& b, Vec2 point, Vec2 normal) {
    Solid &first = a.order < b.order ? a : b, &second = a.order < b.order ? b : a;
    events_.push_back({kind, {first.order, second.order}, first.collider, second.collider, point, normal});
}

void PhysicsWorld::deliver(const Event& event) {
    // An earlier callback may have taken either away. Once begun, both sides hear of it while they are active.
    if (!event.first || !event.second || !event.first->live() || !event.second->live()) return;
    const auto tell = [&event](const Object& receiver, Collider2D& other, Vec2 normal) {
        const Collision2D collision{other, event.point, normal};
        // A callback may add or remove components or switch the receiver off, so the size and the
        // activity are read again before each call.
        for (size_t i = 0; i < receiver.components().size() && receiver.active(); ++i) {
            Component& component = *receiver.components()[i];
            component.guarded([&] {
                switch (event.kind) {
                    case Event::Kind::CollisionExit: component.onCollisionExit(collision); break;
                    case Event::Kind::TriggerExit: component.onTriggerExit(other); break;
                    case Event::Kind::CollisionEnter: component.onCollisionEnter(collision); break;
                    case Event::Kind::TriggerEnter: component.onTriggerEnter(other); break;
                }
            });
        }
    };
    // Each side gets a normal that points from the other collider towards itself.
    tell(event.first->object(), *event.second, -event.normal);
    tell(event.second->object(), *event.first, event.normal);
}

std::vector<Collider2D*> PhysicsWorld::touching(const Solid& solid) const {
    std::vector<Solid*> others = solid.overlapping;
    for (const auto& [key, touch] : touches_)
        if (touch.first == &solid || touch.second == &solid)
            others.push_back(touch.first == &solid ? touch.second : touch.first);
    return inSceneOrder(std::move(others));
}

std::vector<Collision2D> PhysicsWorld::collisions(const Solid& solid) const {
    std::vector<Collision2D> all;
    for (const auto& [key, touch] : touches_) {
        if (touch.first == &solid) all.push_back({touch.second->collider, touch.point, -touch.normal});
        if (touch.second == &solid) all.push_back({touch.first->collider, touch.point, touch.normal});
    }
    return all;
}
