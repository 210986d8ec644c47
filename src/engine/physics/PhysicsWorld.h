#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Service.h"
#include "engine/physics/Solid.h"

/// Box2D's world for what collides, and a tree of all live colliders for triggers and queries.
/// Changes in the scene are only noted, and taken over before the next step or query.
class PhysicsWorld : public Service, private b2ContactFilter, private b2ContactListener {
public:
    PhysicsWorld();

    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void markStale(Solid& solid);
    void remove(Solid& solid);

    void sync();
    void step(float seconds);

    /// Calls `visit` for each collider whose bounds overlap `area`, as of the last `sync`.
    template <class Visit>
    void forEachNear(const Rect& area, Visit visit) const {
        struct Query {
            bool QueryCallback(int proxy) {
                Solid& solid = *static_cast<Solid*>(tree.GetUserData(proxy));
                if (solid.bounds().overlaps(area)) visit(solid);
                return true;
            }
            const b2DynamicTree& tree;
            const Rect& area;
            Visit& visit;
        } query{tree_, area, visit};
        tree_.Query(&query, toBox2D(area));
    }

    std::vector<Collider2D*> touching(const Solid& solid) const;
    std::vector<Collision2D> collisions(const Solid& solid) const;

private:
    /// Two colliders in scene order; the normal points from the first to the second.
    struct Touch {
        Solid *first, *second;
        Vec2 point, normal;
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;

    struct Event {
        enum class Kind { CollisionExit, TriggerExit, CollisionEnter, TriggerEnter };

        Kind kind;
        PairKey key;
        Ref<Collider2D> first, second;
        Vec2 point, normal;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* old) override;

    void refresh(Solid& solid);
    void makeFixtures(Solid& solid);
    void dropFixtures(Solid& solid);
    float prepare(Rigidbody2D& body, float seconds);
    static void takeOver(Rigidbody2D& body);

    bool isBuried(b2Fixture& fixed, const Solid& mover, Vec2 normal, const b2Vec2* points, int count) const;
    void findCollisionEvents();
    void findTriggerEvents(Solid& solid);
    void note(Event::Kind kind, Solid& a, Solid& b, Vec2 point = Vec2(0), Vec2 normal = Vec2(0));
    static void deliver(const Event& event);

    b2World world_;
    b2DynamicTree tree_;
    /// In scene order.
    std::vector<Rigidbody2D*> bodies_;
    /// Not yet synced; synced, but their trigger pairs not yet looked at.
    std::vector<Solid*> stale_, changed_;
    /// A pair has one for each two pieces that touch.
    std::multimap<PairKey, Touch> touches_, previousTouches_;
    std::vector<Event> events_;
};
