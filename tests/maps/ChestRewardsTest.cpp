/*
 * Pins down two rules behind the chests with tables of cases: which power-ups a chest gives for a
 * world and a stock, and which item is the first not yet owned.
 */
#include "maps/ChestRewards.h"

#include <gtest/gtest.h>

namespace {

using enum RewardType;

TEST(ChestRewardsTest, PowerUpsGrowWithTheWorldAndFavourWhatIsLeast) {
    struct Case {
        int world;
        PowerUpStock stock;
        std::vector<Reward> rewards;
    };
    // World 0 gives one reward, worlds 1 and 2 give two, and 3 and 5 give all three. What is
    // scarcest is among them, and the magnet wins a tie. The order within the list counts as well.
    const Case cases[] = {
        {0, {2, 2, 2}, {{Magnet}}},
        {0, {2, 1, 2}, {{DoubleCoins}}},
        {0, {2, 2, 0}, {{Shield}}},
        {0, {1, 1, 1}, {{Magnet}}},
        {1, {3, 1, 3}, {{DoubleCoins}, {Magnet}}},
        {2, {3, 1, 2}, {{DoubleCoins}, {Shield}}},
        {2, {1, 1, 0}, {{Magnet}, {Shield}}},
        {1, {1, 2, 3}, {{Magnet}, {DoubleCoins}}},
        {3, {0, 9, 9}, {{Magnet}, {Shield}, {DoubleCoins}}},
        {5, {9, 9, 9}, {{Magnet}, {Shield}, {DoubleCoins}}},
    };
    for (const auto& [world, stock, rewards] : cases)
        EXPECT_EQ(powerUpRewards(world, stock), rewards)
            << "world " << world << ", stock " << stock.magnets << ' ' << stock.doubleCoins << ' ' << stock.shields;
}

TEST(ChestRewardsTest, AnItemIsOwnedOnlyWhereTheTextSaysSo) {
    struct Case {
        const char* owned;
        int lastUnlocked;
        std::optional<int> first;
    };
    // Indices start at 0 and the limit is included: "1#1#1#0#" up to 2 finds nothing, because the
    // 0 stands at index 3. Anything but a 1 means not owned.
    const Case cases[] = {
        {"1#1#0#1#", 3, 2},
        {"1#1#1#", 2, std::nullopt},
        // Too short: what it leaves out is not owned.
        {"1#1#", 4, 2},
        {"", 0, 0},
        {"1#x#1#", 2, 1},
        {"1#1#1#0#", 2, std::nullopt},
    };
    for (const auto& [owned, lastUnlocked, first] : cases)
        EXPECT_EQ(firstItemNotOwned(owned, lastUnlocked), first) << '"' << owned << "\" up to " << lastUnlocked;
}

}  // namespace
