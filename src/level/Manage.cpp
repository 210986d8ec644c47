/*
 * Keeps the counts of a run and makes the level's manager reachable: onAwake() stores the object
 * in the static `instance`. Points and coins are static too, so they outlast a single manager and
 * add up until something resets them.
 */
#include "level/Manage.h"

#include "engine/Engine.h"
#include "engine/text/TextMesh.h"

void Manage::describe(Type<Manage>& type) {
    type.field("keepPlayingCount", &Manage::keepPlayingCount)
        .method("ApplyPowerUp", &Manage::ApplyPowerUp)
        .method("ShowWinScreen", &Manage::ShowWinScreen)
        .method("ShowKeepPlayingScreen", &Manage::ShowKeepPlayingScreen)
        .method("showFailedScreen", &Manage::showFailedScreen);
}

void Manage::onAwake() { instance = this; }
void Manage::addPoints(int amount) { points += amount; }
void Manage::addCoins(int amount) { coinsCollected += amount; }
void Manage::ApplyPowerUp(int) {}
void Manage::ShowWinScreen() {}
void Manage::ShowKeepPlayingScreen() {}
void Manage::showFailedScreen() {}
