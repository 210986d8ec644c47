/*
 * Takes the key out of play at the hero's touch and reports it to _GameManager a quarter of a
 * second later.
 */
#include "gameplay/CollectKey.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Type.h"

void CollectKey::describe(Type<CollectKey>& type) { type.method("NotifyManager", &CollectKey::NotifyManager); }

void CollectKey::onTriggerEnter(Collider2D& other) {
    constexpr float flightSeconds = 0.25f;
    if (!other.hasTag("Monkey")) return;
    // Off at once, so that another touch during the flight cannot report the key twice.
    get<Collider2D>().setEnabled(false);
    get<Animator>().play("CollectKey");
    invoke("NotifyManager", flightSeconds);
}

void CollectKey::NotifyManager() {
    if (!sceneObject("_GameManager").send("KeyCollected")) throw Error("nothing on _GameManager receives KeyCollected");
}
