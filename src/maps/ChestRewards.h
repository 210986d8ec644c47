#pragma once

#include <optional>
#include <string_view>
#include <vector>

enum class RewardType { Magnet = 1, DoubleCoins, Shield, WardrobeItem };

/// One slot of a chest's reward popup.
struct Reward {
    RewardType type;
    int count = 1;
    bool operator==(const Reward&) const = default;
};

struct PowerUpStock {
    int magnets, doubleCoins, shields;
};

/// What the first three chests of a world hold: more in later worlds, and of what the player has least.
std::vector<Reward> powerUpRewards(int world, PowerUpStock stock);
/// `count` of every power-up.
std::vector<Reward> everyPowerUp(int count);

/// The first item up to the index `lastUnlocked` that an owned-items text ("1#0#...") does not list as owned.
std::optional<int> firstItemNotOwned(std::string_view owned, int lastUnlocked);

/// What a chest's object name, "Kovceg_2_5_3", says.
struct ChestName {
    explicit ChestName(std::string_view name);

    /// 1 to 4; the level after which it stands; its gate's price in bananas.
    int number, level, price;
};
