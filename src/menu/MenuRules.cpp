/*
 * Turns a language code into its flag number and picks the mystery box's prize, using nothing but
 * the arguments and the table of codes.
 */
#include "menu/MenuRules.h"

#include <algorithm>

#include "ui/LanguageCodes.h"

int flagNumber(std::string_view languageCode) {
    const auto* found = std::ranges::find(languageCodes, languageCode);
    return found == languageCodes.end() ? 0 : static_cast<int>(found - languageCodes.begin()) + 1;
}

MysteryPrize mysteryPrize(int doubleCoins, int magnets, int shields) {
    constexpr int wellStocked = 10, fullPrize = 3, smallPrize = 2;
    const int fewest = std::min({doubleCoins, magnets, shields});
    const int amount = fewest > wellStocked ? smallPrize : fullPrize;
    // Magnets win a tie, then shields: 12, 11 and 11 give two magnets, since even the fewest
    // exceeds ten.
    if (magnets == fewest) return {MysteryPrize::Magnet, amount};
    if (shields == fewest) return {MysteryPrize::Shield, amount};
    return {MysteryPrize::DoubleCoins, amount};
}
