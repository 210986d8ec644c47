/*
 * Turns a line of surface points into plateaus, then builds the mesh, the colliders and the
 * planted props from them. Reading the profile has to come before onAwake, since the later steps
 * use plateaus_. Neighbouring plateaus share the x of the cliff between them, while x grows
 * strictly within a plateau, which keeps the divisions by horizontal distance valid.
 */
#include "gameplay/Ground.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteMesh.h"
#include "gameplay/GroundMesh.h"

namespace {

/// Far enough below the deepest pit never to come into view.
constexpr float bottom = -56;
constexpr float bendReach = 3;
constexpr int bendSteps = 3;
constexpr float plantingRoom = 3.5f, plantingDepth = 0.15f;

/// Replaces each inner corner by a short curve.
Ground::Plateau rounded(const Ground::Plateau& corners) {
    Ground::Plateau line{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec2 corner = corners[i];
        const auto toward = [&](Vec2 other) {
            // The curve takes at most 3 units of a segment's width and never more than 0.4 of it,
            // so the curves at its two ends cannot meet: a 10-unit segment gives 3, a 5-unit one
            // gives 2.
            return lerpClamped(corner, other, std::min(0.4f, bendReach / std::abs(other.x - corner.x)));
        };
        const Vec2 in = toward(corners[i - 1]), out = toward(corners[i + 1]);
        for (int step = 0; step <= bendSteps; ++step) {
            const float t = static_cast<float>(step) / bendSteps;
            // Blending the two blends gives a quadratic curve that starts at in, ends at out and
            // is pulled toward the corner.
            line.push_back(lerpClamped(lerpClamped(in, corner, t), lerpClamped(corner, out, t), t));
        }
    }
    line.push_back(corners.back());
    return line;
}

PolygonCollider2D& addSolid(Object& parent, std::string name, std::string tag, std::vector<Vec2> outline) {
    Object& solid = Object::create(std::move(name), &parent);
    solid.setTag(std::move(tag));
    solid.setLayer("Ground");
    auto& collider = solid.add<PolygonCollider2D>();
    collider.setPoints(std::move(outline));
    return collider;
}

}  // namespace

void Ground::describe(Type<Ground>& type) {
    type.reader("profile", [](Ground& ground, const Field& field) { ground.readProfile(field); })
        .field("world", &Ground::world)
        .field("planted", &Ground::planted);
}

void Ground::readProfile(const Field& field) {
    constexpr std::string_view expected = "points from left to right, with level or sloping ground beside each cliff";
    std::vector<Vec2> points;
    read(field, points);
    plateaus_.assign(1, {});
    for (const Vec2 point : points) {
        if (const Plateau& last = plateaus_.back(); !last.empty()) {
            if (point.x < last.back().x || point == last.back()) field.fail(expected);
            // A repeated x marks a cliff: (0,0), (10,0), (10,-4), (20,-4) become two plateaus of
            // two points each.
            if (point.x == last.back().x) plateaus_.emplace_back();
        }
        plateaus_.back().push_back(point);
    }
    for (Plateau& plateau : plateaus_) {
        if (plateau.size() < 2) field.fail(expected);
        plateau = rounded(plateau);
    }
}

// At a cliff's own x the left plateau answers, as it is searched first.
float Ground::heightAt(float x) const {
    for (const Plateau& plateau : plateaus_)
        for (std::size_t i = 1; i < plateau.size(); ++i)
            if (const Vec2 a = plateau[i - 1], b = plateau[i]; x <= b.x)
                return lerpClamped(a.y, b.y, (x - a.x) / (b.x - a.x));
    return plateaus_.back().back().y;
}

void Ground::onAwake() {
    buildGroundMesh(get<SpriteMesh>(), plateaus_, bottom, world);
    addColliders();
    for (const Ref<Object>& prop : planted) plant(*prop);
}

void Ground::addColliders() {
    for (std::size_t i = 0; i < plateaus_.size(); ++i) {
        Plateau outline = plateaus_[i];
        const Vec2 left = outline.front(), right = outline.back();
        outline.insert(outline.end(), {{right.x, bottom}, {left.x, bottom}});
        addSolid(object(), "Footing", "Footer", std::move(outline));
        if (i == 0) continue;

        // The wall's top is bevelled, which leaves no ledge to stand on.
        const float x = left.x, before = plateaus_[i - 1].back().y;
        // A step up from 0 to 4 at x 10 gives top 4, foot -1 and face 9.8, so the wall stands out
        // over the lower side and reaches one unit into its ground.
        const float top = std::max(before, left.y), foot = std::min(before, left.y) - 1;
        const float face = before < left.y ? x - wallMargin : x + wallMargin;
        addSolid(object(), "Cliff", "WallHit", {{x, foot}, {x, top}, {face, top - 2 * wallMargin}, {face, foot}})
            .setMaterial({.friction = 0});
    }
}

// The right-hand limit is applied last and wins on a plateau narrower than 7 units. A prop beyond
// the ends keeps its x and takes the height of the end.
void Ground::plant(Object& prop) const {
    Vec3 place = object().toLocal(prop.position());
    for (const Plateau& plateau : plateaus_)
        if (place.x >= plateau.front().x && place.x <= plateau.back().x)
            place.x = std::min(std::max(place.x, plateau.front().x + plantingRoom), plateau.back().x - plantingRoom);
    // On a slope its lower side must not hang in the air.
    place.y = std::min(heightAt(place.x - plantingRoom / 2), heightAt(place.x + plantingRoom / 2)) - plantingDepth;
    prop.setPosition(object().toWorld(place));
}
