/*
 * Opens the hero's way upwards by making his own collider a trigger, and makes it solid again when
 * this zone is clear. An entry can open it, and so can any physics step in which he rises. Closing
 * also needs triggerCheckDownTrigger to be off.
 */
#include "gameplay/CheckGroundUp.h"

#include "gameplay/HeroController.h"
#include "gameplay/Platforms.h"

void CheckGroundUp::onAwake() { player = object().up().get<HeroController>(); }

bool CheckGroundUp::letsPass(const Collider2D& other) const {
    using enum HeroController::State;
    const auto state = player->state;
    return (state == jumped || state == climbUp || state == wasted) && !player->isSliding && !other.hasTag("Finish");
}

bool CheckGroundUp::isAbove(const Collider2D& other) const {
    return bottomOf(other.object()) > player->object().position().y;
}

void CheckGroundUp::onTriggerEnter(Collider2D& other) {
    // With both triggerCheckDown flags off, even something that is not above him opens the way.
    if (letsPass(other) && (isAbove(other) || (!player->triggerCheckDownTrigger && !player->triggerCheckDownBehind)))
        player->collider().setTrigger(true);
}

void CheckGroundUp::onTriggerExit(Collider2D& /*other*/) {
    if (!player->triggerCheckDownTrigger && get<Collider2D>().touching().empty()) player->collider().setTrigger(false);
}

// A low platform is already in the trigger when the jump begins.
void CheckGroundUp::onPhysicsStep() {
    // Unlike an entry, this check asks in every case that the other object is above him.
    if (player->body().velocity().y <= 0) return;
    for (const Collider2D* other : get<Collider2D>().touching())
        if (letsPass(*other) && isAbove(*other)) player->collider().setTrigger(true);
}
