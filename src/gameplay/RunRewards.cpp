#include "gameplay/RunRewards.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/text/TextMesh.h"
#include "ui/TextMeshEffects.h"

namespace {

constexpr RunRewards::Tally coinTally{&Manage::coinsCollected, &MissionManager::CoinEvent};

void show(const Ref<TextMesh>& display, int total) {
    if (!display) return;
    display->setText(std::to_string(total));
    display->get<TextMeshEffects>().RefreshTextOutline(false, true, true);
}

}  // namespace

void RunRewards::count(Tally tally, int amount) {
    *tally.counter += amount;
    if (const auto missions = MissionManager::Instance()) ((*missions).*tally.event)(*tally.counter);
}

void RunRewards::reportDiamonds() {
    if (const auto missions = MissionManager::Instance())
        missions->DiamondEvent(Manage::redDiamonds + Manage::blueDiamonds + Manage::greenDiamonds);
}

void RunRewards::addCoins(int coins) {
    count(coinTally, coins);
    if (const auto manage = Manage::Instance()) show(manage->coinsCollectedText, Manage::coinsCollected);
}

void RunRewards::addPoints(int points) {
    Manage::points += points;
    show(Manage::pointsText, Manage::points);
}

void RunRewards::showLabel(const Object& holder, int coins) {
    for (const char* text : {"+3Coins", "+3Coins/+3CoinsShadow"})
        holder.get<TextMesh>(text).setText("+" + std::to_string(coins));
    holder.get<Animator>().restart("FadeOutCoins");
}
