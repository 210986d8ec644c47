#pragma once

#include "engine/core/Object.h"
#include "gameplay/Manage.h"
#include "gameplay/MissionManager.h"

/// Pays what a run earns, always in one order: the manager's counter, the mission event, the head-up text, its refit.
namespace RunRewards {

/// One of the manager's counters, and the mission event that hears of it.
struct Tally {
    int* counter;
    void (MissionManager::*event)(int);
};

inline constexpr Tally baboons{&Manage::baboonsKilled, &MissionManager::BaboonEvent};
inline constexpr Tally flyingBaboons{&Manage::fly_BaboonsKilled, &MissionManager::Fly_BaboonEvent};
inline constexpr Tally boomerangBaboons{&Manage::boomerang_BaboonsKilled, &MissionManager::Boomerang_BaboonEvent};
inline constexpr Tally gorillas{&Manage::gorillasKilled, &MissionManager::GorillaEvent};
inline constexpr Tally flyingGorillas{&Manage::fly_GorillasKilled, &MissionManager::Fly_GorillaEvent};
inline constexpr Tally spearGorillas{&Manage::koplje_GorillasKilled, &MissionManager::Koplje_GorillaEvent};
inline constexpr Tally barrels{&Manage::barrelsSmashed, &MissionManager::BarrelEvent};
inline constexpr Tally redDiamonds{&Manage::redDiamonds, &MissionManager::RedDiamondEvent};
inline constexpr Tally blueDiamonds{&Manage::blueDiamonds, &MissionManager::BlueDiamondEvent};
inline constexpr Tally greenDiamonds{&Manage::greenDiamonds, &MissionManager::GreenDiamondEvent};

void count(Tally tally, int amount = 1);
/// Tells the missions the sum of the three colours.
void reportDiamonds();
void addCoins(int coins);
void addPoints(int points);

/// Lets "+N" rise from `holder`, an instance of the prefab pickups/RewardLabel.
void showLabel(const Object& holder, int coins);

}  // namespace RunRewards
