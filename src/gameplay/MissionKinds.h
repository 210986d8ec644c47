#pragma once

#include <array>
#include <string_view>

#include "gameplay/LevelFactory.h"
#include "gameplay/MissionManager.h"

/// One of the things that a level can ask for.
struct MissionKind {
    int MissionTemplate::*target;
    bool* active;
    /// Object names in the map's popup and in the missions bar.
    std::string_view mapIcon, hudIcon;
    /// For what is so rare that the level generator must force it into the level.
    MissionQuota LevelFactory::*quota = nullptr;
    /// Meeting the mission puts the quota back into its normal state.
    bool releasesQuota = false;
    /// Its numbers grow large, so count and target are two texts.
    bool split = false;
};

/// In the order in which a record lists them, and in which they are given slots.
inline constexpr auto missionKinds = [] {
    using Record = MissionTemplate;
    using Live = MissionManager;
    using Factory = LevelFactory;
    // clang-format off
    return std::to_array<MissionKind>({
        {&Record::baboons,            &Live::activeBaboonsMission,           "Babun",             "Babun"},
        {&Record::fly_baboons,        &Live::activeFly_BaboonsMission,       "Babun Leteci",      "Babun Leteci",
         &Factory::leteciBabuni},
        {&Record::boomerang_baboons,  &Live::activeBoomerang_BaboonsMission, "Babun Bumerang",    "Babun Boomerang",
         &Factory::boomerangBabuni},
        {&Record::gorilla,            &Live::activeGorillaMission,           "Gorila",            "Gorila"},
        {&Record::fly_gorilla,        &Live::activeFly_GorillaMission,       "Gorila Leteca",     "Gorila Leteca",
         &Factory::leteceGorile, true},
        {&Record::koplje_gorilla,     &Live::activeKoplje_GorillaMission,    "Gorila Sa Kopljem", "Gorila Sa Kopljem",
         &Factory::kopljeGorile, true},
        {&Record::diamonds,           &Live::activeDiamondsMission,          "3 Dijamanta",       "Svi Dijamanti"},
        {&Record::coins,              &Live::activeCoinsMission,             "Coin",              "Coin",
         nullptr, false, true},
        {&Record::distance,           &Live::activeDistanceMission,          "Distance",          "Distance",
         nullptr, false, true},
        {&Record::barrels,            &Live::activeBarrelsMission,           "Bure",              "Bure"},
        {&Record::red_diamonds,       &Live::activeRedDiamondsMission,       "Crveni Dijamant",   "Crveni Dijamant",
         &Factory::crveniDijamant, true},
        {&Record::blue_diamonds,      &Live::activeBlueDiamondsMission,      "Plavi Dijamant",    "Plavi Dijamant",
         &Factory::plaviDijamant, true},
        {&Record::green_diamonds,     &Live::activeGreenDiamondsMission,     "Zeleni Dijamant",   "Zeleni Dijamant",
         &Factory::zeleniDijamant, true},
    });
    // clang-format on
}();
