/*
 * Adds earnings to the manager's static counters through pointers and passes news of them to the
 * mission manager if there is one; the counters grow even without it.
 */
#include "gameplay/RunRewards.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/text/TextMesh.h"

namespace {

constexpr RunRewards::Tally coinTally{&Manage::coinsCollected, &MissionManager::CoinEvent};

}  // namespace

void RunRewards::count(Tally tally, int amount) {
    *tally.counter += amount;
    // Missions hear the new total, not the amount: a counter at 10 with an amount of 3 reports 13.
    if (const auto missions = MissionManager::Instance()) ((*missions).*tally.event)(*tally.counter);
}

void RunRewards::reportDiamonds() {
    if (const auto missions = MissionManager::Instance())
        missions->DiamondEvent(Manage::redDiamonds + Manage::blueDiamonds + Manage::greenDiamonds);
}

void RunRewards::addCoins(int coins) {
    count(coinTally, coins);
    if (const auto manage = Manage::Instance()) manage->showCoins();
}

void RunRewards::addPoints(int points) { Manage::addPoints(points); }

void RunRewards::showLabel(const Object& holder, int coins) {
    // The shadow is a text of its own and must be given the same number.
    for (const char* text : {"+3Coins", "+3Coins/+3CoinsShadow"})
        holder.get<TextMesh>(text).setText("+" + std::to_string(coins));
    holder.get<Animator>().restart("FadeOutCoins");
}
