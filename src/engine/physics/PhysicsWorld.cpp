/*
 * Mirrors bodies and colliders in a Box2D world and brings the results back. Changes elsewhere
 * only mark a solid stale, and sync() then renews its fixtures and its box in the tree and notes
 * it in changed_. step() syncs, hands the bodies' state to Box2D, simulates in sub-steps, writes
 * positions back and syncs again so that the solids follow. Only then does it work out the
 * collision and trigger events and deliver them in a fixed order.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/scene/Field.h"
#include "engine/scene/Resources.h"

namespace {

constexpr int velocityIterations = 8, positionIterations = 3;
/// A little under what Box2D lets a body move in one step.
constexpr float longestMove = 0.95f * b2_maxTranslation;
// Beyond 8 times longestMove in one step, Box2D's own limit cuts the movement short.
constexpr float mostSubSteps = 8;

Vec2 gravity() { return attribute(Element::parse(Resources::load("layers.xml"), "layers.xml"), "gravity", Vec2(0)); }

b2BodyType bodyType(Rigidbody2D::Kind kind) {
    if (kind == Rigidbody2D::Kind::Dynamic) return b2_dynamicBody;
    return kind == Rigidbody2D::Kind::Kinematic ? b2_kinematicBody : b2_staticBody;
}

b2Body* createBody(b2World& world, Vec2 position) {
    b2BodyDef definition;
    definition.position = toBox2D(position);
    // Box2D's bodies keep the angle 0, since turn and scale are built into the fixtures' shapes.
    definition.fixedRotation = true;
    return world.CreateBody(&definition);
}

/// Beyond the rounding of world positions far into a run.
bool differ(Vec2 a, Vec2 b) {
    constexpr float rounding = 0.004f;
    return std::abs(a.x - b.x) > rounding || std::abs(a.y - b.y) > rounding;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world_(toBox2D(gravity())) {
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
    // touches_ starts empty in each step, and Box2D passes over contacts whose bodies all sleep.
    world_.SetAllowSleeping(false);
    // Forces must last through all sub-steps of a step, which then clears them itself. Otherwise
    // only the first sub-step would feel them.
    world_.SetAutoClearForces(false);
}

void PhysicsWorld::add(Rigidbody2D& body) {
    if (body.body_) return;
    body.syncedAt_ = body.object().position();
    body.body_ = createBody(world_, body.syncedAt_);
    const auto serial = [](const Rigidbody2D* other) { return other->object().serial(); };
    // Keeps the bodies sorted by their objects' serials, so the order of enabling does not matter.
    bodies_.insert(std::ranges::upper_bound(bodies_, serial(&body), {}, serial), &body);
}

void PhysicsWorld::remove(Rigidbody2D& body) {
    for (b2Fixture* fixture = body.body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        Solid& solid = Solid::of(*fixture);
        // DestroyBody below frees these fixtures, so the solid must forget them or dropFixtures
        // would destroy them again. Being reshaped and stale, it is built anew at the next sync,
        // on another body or a fixed one.
        solid.fixtures.clear();
        solid.reshaped = true;
        markStale(solid);
    }
    world_.DestroyBody(std::exchange(body.body_, nullptr));
    std::erase(bodies_, &body);
}

void PhysicsWorld::markStale(Solid& solid) {
    // The flag keeps a solid from being listed twice.
    if (!std::exchange(solid.stale, true)) stale_.push_back(&solid);
}

void PhysicsWorld::remove(Solid& solid) {
    // The caller frees the solid next, so the fixtures, tree, lists and touches that point to it
    // let go here.
    dropFixtures(solid);
    if (solid.proxy != b2_nullNode) tree_.DestroyProxy(solid.proxy);
    if (solid.stale) std::erase(stale_, &solid);
    if (solid.changed) std::erase(changed_, &solid);
    for (Solid* other : solid.overlapping) std::erase(other->overlapping, &solid);
    std::erase_if(touches_,
                  [&](const auto& pair) { return pair.second.first == &solid || pair.second.second == &solid; });
}

void PhysicsWorld::sync() {
    for (Solid* solid : stale_) refresh(*solid);
    stale_.clear();
}

void PhysicsWorld::refresh(Solid& solid) {
    const Object& object = solid.collider.object();
    const glm::mat2 turnAndScale(object.worldMatrix());
    const Vec2 position = object.position();
    const Vec2 moved = position - solid.position;
    Rigidbody2D* body = solid.collider.body();
    // An enabled body that is not in the Box2D world counts as none.
    if (body && !body->body_) body = nullptr;
    const Vec2 arm = body ? position - Vec2(body->object().position()) : Vec2(0);

    constexpr float fineness = 40;  // A turn or scale matters that much sooner than a shift.
    // With a rounding of 0.004, a matrix entry counts as changed beyond 0.004 / 40 = 0.0001. The
    // stored matrix and arm are renewed only on a rebuild, so slow drift adds up until it causes
    // one.
    const bool reshaped = solid.reshaped || differ(turnAndScale[0] * fineness, solid.turnAndScale[0] * fineness) ||
                          differ(turnAndScale[1] * fineness, solid.turnAndScale[1] * fineness);
    solid.stale = solid.reshaped = false;
    solid.position = position;
    if (reshaped) {
        solid.turnAndScale = turnAndScale;
        solid.setShape(solid.collider.pieces(turnAndScale));
    }
    if (reshaped || solid.body != body || solid.layer != object.layer() || differ(arm, solid.arm)) {
        dropFixtures(solid);
        solid.body = body;
        solid.arm = arm;
        solid.layer = object.layer();
        solid.meeting = layersMeeting(solid.layer);
        // A trigger gets no fixtures and is known only by its outline and its box in the tree.
        if (!solid.collider.isTrigger()) makeFixtures(solid);
    } else if (moved == Vec2(0)) {
        return;
    } else if (solid.fixedBody) {
        // Only a solid with its own fixed body needs this; on a Rigidbody2D the fixtures move
        // along, as the arm is unchanged.
        solid.fixedBody->SetTransform(toBox2D(position), 0);
    }

    if (solid.proxy == b2_nullNode)
        solid.proxy = tree_.CreateProxy(toBox2D(solid.bounds()), &solid);
    else  // The tree stretches a box along its motion, which must not be a leap.
        tree_.MoveProxy(solid.proxy, toBox2D(solid.bounds()), toBox2D(glm::clamp(moved, -1.f, 1.f)));
    if (!std::exchange(solid.changed, true)) changed_.push_back(&solid);
}

void PhysicsWorld::makeFixtures(Solid& solid) {
    if (!solid.body) solid.fixedBody = createBody(world_, solid.position);
    b2Body& body = solid.body ? *solid.body->body_ : *solid.fixedBody;
    b2FixtureDef definition;
    definition.friction = solid.collider.material().friction;
    definition.restitution = solid.collider.material().bounciness;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&solid);
    for (const Convex& piece : solid.outline) {
        // The arm shifts the shape from the body's position to the collider's. CreateFixture
        // copies the shape, so it may end with this pass of the loop.
        const auto shape = makeShape(piece, solid.arm);
        definition.shape = shape.get();
        solid.fixtures.push_back(body.CreateFixture(&definition));
    }
}

void PhysicsWorld::dropFixtures(Solid& solid) {
    if (solid.fixedBody)
        world_.DestroyBody(std::exchange(solid.fixedBody, nullptr));
    else
        for (b2Fixture* fixture : solid.fixtures) fixture->GetBody()->DestroyFixture(fixture);
    solid.fixtures.clear();
}

/// Hands a body's state to Box2D, and says how far it is about to move.
float PhysicsWorld::prepare(Rigidbody2D& body, float seconds) {
    b2Body& simulated = *body.body_;
    if (std::exchange(body.moved_, false)) {
        const Vec2 position = body.object().position();
        // syncedAt_ already holds what takeOver wrote, so only a position set from elsewhere is
        // passed to Box2D.
        if (position != std::exchange(body.syncedAt_, position)) simulated.SetTransform(toBox2D(position), 0);
    }
    simulated.SetType(bodyType(body.kind_));
    simulated.SetLinearVelocity(toBox2D(body.velocity_));
    if (body.kind_ != Rigidbody2D::Kind::Dynamic) return glm::length(body.velocity_) * seconds;

    const b2MassData mass{body.mass_, b2Vec2_zero, 0};
    // Set in each step, since Box2D works out the mass anew when the type changes or a fixture
    // goes, and these fixtures have no density.
    simulated.SetMassData(&mass);
    simulated.SetLinearDamping(body.drag_);
    simulated.SetGravityScale(body.gravityScale_);
    simulated.ApplyForceToCenter(toBox2D(body.force_), true);
    // Divides by Box2D's mass rather than mass_, because Box2D replaces a mass of zero or less
    // with 1.
    const Vec2 acceleration = body.force_ / simulated.GetMass() + fromBox2D(world_.GetGravity()) * body.gravityScale_;
    body.force_ = Vec2(0);
    return glm::length(body.velocity_ + acceleration * seconds) * seconds;
}

void PhysicsWorld::takeOver(Rigidbody2D& body) {
    // Box2D does not move such a body, so its object's pose is left alone.
    if (body.kind_ != Rigidbody2D::Kind::Dynamic && body.velocity_ == Vec2(0)) return;
    body.velocity_ = fromBox2D(body.body_->GetLinearVelocity());
    const Vec2 position = fromBox2D(body.body_->GetPosition());
    if (position == body.syncedAt_) return;
    body.object().setXY(position);
    // Read back rather than copied, so that prepare compares with exactly what the object reports.
    body.syncedAt_ = body.object().position();
}

void PhysicsWorld::step(float seconds) {
    sync();
    float longest = 0;
    for (Rigidbody2D* body : bodies_) longest = std::max(longest, prepare(*body, seconds));

    previousTouches_ = std::exchange(touches_, {});
    // A longest move of 2.5 times longestMove takes 3 sub-steps, and no movement still takes 1.
    const float subSteps = std::clamp(std::ceil(longest / longestMove), 1.f, mostSubSteps);
    for (int i = 0; i < static_cast<int>(subSteps); ++i)
        world_.Step(seconds / subSteps, velocityIterations, positionIterations);
    world_.ClearForces();
    for (Rigidbody2D* body : bodies_) takeOver(*body);
    // The bodies have moved their objects, and the events below need the solids at the new poses.
    sync();

    findCollisionEvents();
    for (Solid* solid : changed_) findTriggerEvents(*solid);
    changed_.clear();

    // Emptied before delivery, so that events added during a callback do not disturb the loop and
    // wait for the next step.
    std::vector<Event> events = std::exchange(events_, {});
    std::ranges::sort(events, {}, [](const Event& event) { return std::pair(event.kind, event.key); });
    for (const Event& event : events) deliver(event);
}
