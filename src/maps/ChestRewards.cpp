/*
 * Decides what a chest gives, from the world and the player's stock, and reads a chest's data from
 * its object name. The functions keep no state.
 */
#include "maps/ChestRewards.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace {

constexpr int firstWorldWithTwo = 1, firstWorldWithThree = 3;

}  // namespace

std::vector<Reward> everyPowerUp(int count) {
    return {{RewardType::Magnet, count}, {RewardType::Shield, count}, {RewardType::DoubleCoins, count}};
}

std::vector<Reward> powerUpRewards(int world, PowerUpStock stock) {
    using enum RewardType;
    // The binding follows the order of the members in PowerUpStock, not their names, so reordering
    // that struct would swap the stocks.
    const auto [magnets, doubleCoins, shields] = stock;
    if (world >= firstWorldWithThree) return everyPowerUp(1);
    if (world >= firstWorldWithTwo) {
        // With 5 magnets, 2 double coins and 3 shields this gives double coins and a shield.
        if (doubleCoins < magnets) return {{DoubleCoins}, {shields < magnets ? Shield : Magnet}};
        return {{Magnet}, {doubleCoins < shields ? DoubleCoins : Shield}};
    }
    // A shield has to be scarcer than both others; equal stocks of all three give a magnet.
    if (shields < std::min(doubleCoins, magnets)) return {{Shield}};
    return {{doubleCoins < magnets ? DoubleCoins : Magnet}};
}

std::optional<int> firstItemNotOwned(std::string_view owned, int lastUnlocked) {
    const std::vector<std::string> entries = split(owned, '#');
    for (int item = 0; item <= lastUnlocked; ++item)
        if (item >= std::ssize(entries) || parseInt(entries[item]).value_or(0) == 0) return item;
    return std::nullopt;
}

ChestName::ChestName(std::string_view name) {
    const std::vector<std::string> fields = split(name, '_');
    number = parseInt(fields.at(1)).value();
    level = parseInt(fields.at(2)).value();
    price = parseInt(fields.at(3)).value();
}
