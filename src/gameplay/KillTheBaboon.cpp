/*
 * Passes hits on the stomp zone to the BabunDogadjaji_new found by a path relative to the zone.
 * Triggers and solid collisions take the same route, and only objects tagged "Monkey" count.
 */
#include "gameplay/KillTheBaboon.h"

#include <utility>

#include "engine/physics/Physics2D.h"
#include "gameplay/BabunDogadjaji_new.h"

namespace {

BabunDogadjaji_new& ownerOf(const KillTheBaboon& zone) { return zone.get<BabunDogadjaji_new>("../_MajmunceNadrlja"); }

}  // namespace

void KillTheBaboon::turnOffColliders() {
    get<BoxCollider2D>().setEnabled(false);
    collidersTurnedOff = true;
}

void KillTheBaboon::turnOnColliders() {
    // Enables the collider only if turnOffColliders() disabled it, so a collider switched off
    // elsewhere stays off.
    if (std::exchange(collidersTurnedOff, false)) get<BoxCollider2D>().setEnabled(true);
}

void KillTheBaboon::DestoyEnemy() {
    // Off before the kill is handled, so the zone takes no further hits.
    turnOffColliders();
    ownerOf(*this).killBaboonStuff();
}

void KillTheBaboon::onTriggerEnter(Collider2D& other) {
    if (other.hasTag("Monkey")) ownerOf(*this).touchHead(other);
}

void KillTheBaboon::onCollisionEnter(const Collision2D& collision) { onTriggerEnter(collision.other); }
