#pragma once

#include <string_view>

/// The flag of a language code, from 1; 0, the neutral flag, for a code that has none.
int flagNumber(std::string_view languageCode);

struct MysteryPrize {
    enum Kind { DoubleCoins, Magnet, Shield };

    Kind kind;
    int amount;

    bool operator==(const MysteryPrize&) const = default;
};

/// What the mystery box holds for a player who owns these power-ups: the kind there is least of.
MysteryPrize mysteryPrize(int doubleCoins, int magnets, int shields);
