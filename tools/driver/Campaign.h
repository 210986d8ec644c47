#pragma once

#include <array>
#include <string>
#include <vector>

#include "autopilot/Autopilot.h"
#include "progress/Levels.h"

class Driver;

/// What a campaign took, level by level: its first win, and the replays it made for stars.
struct CampaignRecord {
    struct Level {
        int tries = 0;
        /// On the run's clock, over every try of the first win.
        float seconds = 0;
        /// The most it holds at the end.
        int stars = 0;
        int replays = 0;
    };

    std::array<Level, levelCount> levels{};
    /// A line for each world: its levels' tries, seconds and stars.
    std::vector<std::string> summary() const;
};

/// From the main menu, plays with the pointer alone until level `last` is won: the maps' cards and popups, the runs,
/// their screens, the world cards and, after the last level, the closing scene. It replays a won level only when the
/// next world asks for more stars, and gives up on a level that its first win has not come after `maxTries`.
CampaignRecord playCampaign(Driver& driver, int last, const Skill& skill = Skill::expert(), int maxTries = 5);
