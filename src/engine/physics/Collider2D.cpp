/*
 * Turns boxes, circles and polygons into convex pieces and keeps each live collider's Solid
 * registered with the PhysicsWorld. The Solid exists from onEnable to onDisable. A new shape,
 * material or trigger state flags it as reshaped, a mere move does not, and both only mark it
 * stale: the world asks for pieces() when it next syncs. Subclasses supply localPieces(), to which
 * the base adds offset, turn and scale.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Type.h"

namespace {

Convex box(Vec2 half) { return {{-half, {half.x, -half.y}, half, {-half.x, half.y}}}; }

}  // namespace

void read(const Field& field, PhysicsMaterial2D& value) {
    std::vector<float> numbers;
    read(field, numbers);
    // One number sets the friction alone: "0.6" gives {0.6, 0}.
    if (numbers.empty() || numbers.size() > 2) field.fail("\"friction bounciness\"");
    value = {numbers[0], numbers.size() == 2 ? numbers[1] : 0};
}

Collider2D::Collider2D() = default;
// The derived part is gone by now, so this class's own version is named. After an earlier
// onDisable it finds no solid and does nothing.
Collider2D::~Collider2D() { Collider2D::onDisable(); }

void Collider2D::describe(Type<Collider2D>& type) {
    type.field("offset", &Collider2D::offset_)
        .field("trigger", &Collider2D::trigger_)
        .field("material", &Collider2D::material_);
}

void Collider2D::setTrigger(bool trigger) {
    // A trigger has no fixtures, so a real change needs a full rebuild; setting the same value
    // costs nothing.
    if (std::exchange(trigger_, trigger) != trigger) reshape();
}

void Collider2D::setMaterial(PhysicsMaterial2D material) {
    material_ = material;
    reshape();
}

Rigidbody2D* Collider2D::body() const {
    // Starts at the collider's own object. A disabled body is passed over and the search goes on
    // upward.
    for (const Object* holder = &object(); holder; holder = holder->parent())
        if (auto* found = holder->tryGet<Rigidbody2D>(); found && found->enabled()) return found;
    return nullptr;
}

Rect Collider2D::bounds() const { return boundsOf(pieces(glm::mat2(object().worldMatrix())), object().position()); }

std::vector<Collider2D*> Collider2D::touching() const {
    return solid_ ? service<PhysicsWorld>().touching(*solid_) : std::vector<Collider2D*>();
}

std::vector<Collision2D> Collider2D::collisions() const {
    return solid_ ? service<PhysicsWorld>().collisions(*solid_) : std::vector<Collision2D>();
}

std::vector<Convex> Collider2D::pieces(const glm::mat2& turnAndScale) const {
    std::vector<Convex> all = localPieces();
    for (Convex& piece : all) {
        // The offset is added first, so it turns and scales with the object.
        for (Vec2& point : piece.points) point = turnAndScale * (point + offset_);
        // A mirroring scale makes the outline clockwise. Without the reversal its area would be
        // negative and the filter below would drop it.
        if (glm::determinant(turnAndScale) < 0) std::ranges::reverse(piece.points);
        // A circle stays a circle and takes the larger scale: radius 0.5 scaled by 2 and 3 becomes
        // 1.5.
        piece.radius *= std::max(glm::length(turnAndScale[0]), glm::length(turnAndScale[1]));
    }
    constexpr float speck = 1e-6f;
    // Drops what has neither radius nor area, such as a box scaled flat, so the result may be
    // empty.
    std::erase_if(all, [](const Convex& piece) { return piece.radius < speck && signedArea(piece.points) < speck; });
    return all;
}

void Collider2D::reshape() {
    if (solid_) solid_->reshaped = true;
    Collider2D::onMoved();
}

void Collider2D::onEnable() {
    if (!solid_) solid_ = std::make_unique<Solid>(*this);
    reshape();
}

void Collider2D::onDisable() {
    // The world holds plain pointers to the solid and must let go before it is freed.
    if (solid_) service<PhysicsWorld>().remove(*solid_);
    solid_.reset();
}

void Collider2D::onMoved() {
    if (solid_) service<PhysicsWorld>().markStale(*solid_);
}

void BoxCollider2D::describe(Type<BoxCollider2D>& type) {
    type.base<Collider2D>().field("size", &BoxCollider2D::size_).field("radius", &BoxCollider2D::radius_);
}

std::vector<Convex> BoxCollider2D::localPieces() const {
    const Vec2 half = glm::abs(size_) / 2.f;
    if (radius_ <= 0) return {box(half)};

    // Circles in the corners, and a cross that stays just inside them so that its own corners catch on nothing.
    constexpr float inset = 0.03f;
    // Size 4 by 2 with radius 3 gives half (2, 1), radius 1 and inner (1, 0). The four inner
    // corners then fall together in pairs, and the check below leaves two circles, as in a
    // capsule.
    const float radius = std::min({radius_, half.x, half.y});
    const Vec2 inner = half - radius;
    std::vector<Convex> all = {box({half.x - inset, inner.y}), box({inner.x, half.y - inset})};
    for (const Vec2 centre : box(inner).points)
        if (std::ranges::none_of(all, [&](const Convex& old) { return old.radius > 0 && old.points[0] == centre; }))
            all.push_back({{centre}, radius});
    return all;
}

void CircleCollider2D::describe(Type<CircleCollider2D>& type) {
    type.base<Collider2D>().field("radius", &CircleCollider2D::radius_);
}

void PolygonCollider2D::describe(Type<PolygonCollider2D>& type) {
    type.base<Collider2D>().reader("points", [](PolygonCollider2D& self, const Field& field) {
        std::vector<Vec2> points;
        read(field, points);
        self.pieces_ = convexPieces(std::move(points), b2_maxPolygonVertices);
        if (self.pieces_.empty()) field.fail("an outline that does not cross itself");
    });
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    pieces_ = convexPieces(std::move(points), b2_maxPolygonVertices);
    // Runs before the throw, so a caller that catches the error holds a collider without a shape.
    reshape();
    if (pieces_.empty()) throw Error(fmt::format("the outline of {} is empty or crosses itself", object().path()));
}
