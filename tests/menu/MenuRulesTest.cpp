/*
 * Checks the mystery box's choice of prize and amount against a table of stock counts.
 */
#include "menu/MenuRules.h"

#include <gtest/gtest.h>

TEST(MenuRulesTest, TheMysteryBoxHoldsWhatThePlayerHasLeastOf) {
    struct Case {
        int doubleCoins, magnets, shields;
        MysteryPrize prize;
    };
    // On a tie magnets come first, then shields, then double coins. A least count of 10 still
    // gives three, while 11 gives two.
    const Case cases[] = {{5, 5, 5, {MysteryPrize::Magnet, 3}},
                          {3, 7, 3, {MysteryPrize::Shield, 3}},
                          {2, 2, 9, {MysteryPrize::Magnet, 3}},
                          {10, 11, 12, {MysteryPrize::DoubleCoins, 3}},
                          {11, 13, 12, {MysteryPrize::DoubleCoins, 2}}};
    for (const auto& [doubleCoins, magnets, shields, prize] : cases)
        EXPECT_EQ(mysteryPrize(doubleCoins, magnets, shields), prize)
            << doubleCoins << ' ' << magnets << ' ' << shields;
}
