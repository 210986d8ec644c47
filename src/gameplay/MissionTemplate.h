#pragma once

#include <array>
#include <string>

#include "ui/LanguageCodes.h"

struct Element;

/// One level's missions: a target for each kind, where 0 means none.
struct MissionTemplate {
    /// From a record of the mission table, whose children are read by position. Throws when it is not one.
    static MissionTemplate read(const Element& record);

    /// "Write the description in the right language": a line for each mission; empty for an unknown language.
    std::string IspisiDescriptionNaIspravnomJeziku() const;

    std::string level;
    int baboons = 0, fly_baboons = 0, boomerang_baboons = 0;
    /// "Koplje" is a spear.
    int gorilla = 0, fly_gorilla = 0, koplje_gorilla = 0;
    int diamonds = 0, coins = 0, distance = 0, barrels = 0;
    int red_diamonds = 0, blue_diamonds = 0, green_diamonds = 0;
    /// The score that earns three stars.
    int points = 0;
    /// In the order of `languageCodes`.
    std::array<std::string, languageCodes.size()> descriptions;
};
