/*
 * Splits a hop between the frame update, which spins the model and draws the chance, and the
 * physics step, which applies the force; `jump` carries the request across and `landed` holds back
 * the next one.
 */
#include "gameplay/RotationInfinity.h"

#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr float degreesPerSecond = 500, hopForce = 15000;
/// In 99, each frame.
constexpr int hopChance = 4;

}  // namespace

void RotationInfinity::onUpdate() {
    Object& model = object().child(0);
    model.setLocalRotation(glm::normalize(model.localRotation() * fromEuler({0, degreesPerSecond * Time::delta(), 0})));
    // The draw comes first, so a failed one leaves `landed` set. A successful one clears it until
    // the prop touches a "Footer" again.
    if (gameRandom().range(1, 100) <= hopChance && std::exchange(landed, false)) jump = true;
}

void RotationInfinity::onPhysicsStep() {
    if (std::exchange(jump, false)) get<Rigidbody2D>().addForce({0, hopForce});
}

void RotationInfinity::onCollisionEnter(const Collision2D& collision) {
    if (collision.other.hasTag("Footer")) landed = true;
}
