#pragma once

#include <array>
#include <string_view>

#include "progress/MissionManager.h"

/// One of the things that a level can ask for.
struct MissionKind {
    int MissionTemplate::*target;
    bool* active;
    /// Object names in the map's popup and in the missions bar.
    std::string_view mapIcon, hudIcon;
    /// Its numbers grow large, so count and target are two texts.
    bool split = false;
};

/// In the order in which a record lists them, and in which they are given slots.
inline constexpr auto missionKinds = std::to_array<MissionKind>({
    {&MissionTemplate::baboons, &MissionManager::activeBaboonsMission, "Babun", "Babun"},
    {&MissionTemplate::fly_baboons, &MissionManager::activeFly_BaboonsMission, "Babun Leteci", "Babun Leteci"},
    {&MissionTemplate::boomerang_baboons, &MissionManager::activeBoomerang_BaboonsMission, "Babun Bumerang",
     "Babun Boomerang"},
    {&MissionTemplate::gorilla, &MissionManager::activeGorillaMission, "Gorila", "Gorila"},
    {&MissionTemplate::fly_gorilla, &MissionManager::activeFly_GorillaMission, "Gorila Leteca", "Gorila Leteca"},
    {&MissionTemplate::koplje_gorilla, &MissionManager::activeKoplje_GorillaMission, "Gorila Sa Kopljem",
     "Gorila Sa Kopljem"},
    {&MissionTemplate::diamonds, &MissionManager::activeDiamondsMission, "3 Dijamanta", "Svi Dijamanti"},
    {&MissionTemplate::coins, &MissionManager::activeCoinsMission, "Coin", "Coin", true},
    {&MissionTemplate::distance, &MissionManager::activeDistanceMission, "Distance", "Distance", true},
    {&MissionTemplate::barrels, &MissionManager::activeBarrelsMission, "Bure", "Bure"},
    {&MissionTemplate::red_diamonds, &MissionManager::activeRedDiamondsMission, "Crveni Dijamant", "Crveni Dijamant"},
    {&MissionTemplate::blue_diamonds, &MissionManager::activeBlueDiamondsMission, "Plavi Dijamant", "Plavi Dijamant"},
    {&MissionTemplate::green_diamonds, &MissionManager::activeGreenDiamondsMission, "Zeleni Dijamant",
     "Zeleni Dijamant"},
});
