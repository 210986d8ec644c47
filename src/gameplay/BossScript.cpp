/*
 * Takes the boss from his entrance to the chase. comeIntoTheWorld starts ShowUp, which slides the
 * model into place, triggers the stomp and books goPlayer for two seconds later. goPlayer sets
 * hero and boss running together, and until then onPhysicsStep does nothing.
 */
#include "gameplay/BossScript.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"
#include "gameplay/MonkeyController2D.h"

namespace {

constexpr Vec3 modelPlace{0, -1, 0};
constexpr float descentShare = 0.05f, closeEnough = 1e-5f, stompSeconds = 2;

}  // namespace

void BossScript::describe(Type<BossScript>& type) {
    type.field("maxSpeedX", &BossScript::maxSpeedX)
        .field("moveForce", &BossScript::moveForce)
        .method("comeIntoTheWorld", &BossScript::comeIntoTheWorld)
        .method("goPlayer", &BossScript::goPlayer);
}

Routine BossScript::ShowUp() {
    Object& model = at("Boss 1");
    model.setActive(true);
    while (glm::distance(model.localPosition(), modelPlace) >= closeEnough) {
        // Each frame covers 5% of what is left, so 10 units become 9.5, then 9.025. The gap only
        // shrinks towards zero, hence the closeEnough bound.
        model.setLocalPosition(lerpClamped(model.localPosition(), modelPlace, descentShare));
        co_await nextFrame();
    }
    model.get<Animator>().setTrigger("Stomp");
    invoke("goPlayer", stompSeconds);
}

void BossScript::goPlayer() {
    MonkeyController2D& hero = *MonkeyController2D::Instance();
    hero.state = MonkeyController2D::State::running;
    hero.animator->setBool("Run", true);
    // A kinematic body does not respond to forces, so it is released before the pushes begin.
    get<Rigidbody2D>().setKinematic(false);
    run = true;
}

void BossScript::onPhysicsStep() {
    if (!run) return;
    auto& body = get<Rigidbody2D>();
    if (body.velocity().x < maxSpeedX) body.addForce({moveForce, 0});
    if (std::abs(body.velocity().x) > maxSpeedX) body.setVelocity({maxSpeedX, body.velocity().y});
}
