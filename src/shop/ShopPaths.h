#pragma once

#include <array>

/// The objects of the shop's prefab that more than one of its sources name.
namespace ShopPaths {

// Below a card.
constexpr const char* priceField = "Polje za unos COINA U shopu - Shop";
constexpr const char* priceText = "Polje za unos COINA U shopu - Shop/Coins Number";
constexpr const char* ownedMark = "Stikla";

/// "Exclamation mark": there are new items.
constexpr const char* newMark = "Znak Uzvika telo";

// Below the shop.
constexpr const char* bananaCounter = "2 Shop - BANANA/Zid Shop/Zid Header i Footer/Zid Footer Shop/Banana Number";
/// In the order of the power-ups.
constexpr std::array<const char*, 3> powerUpCounters{
    "4 Power-Ups/Stock/Double Coins Number", "4 Power-Ups/Stock/Magnet Number", "4 Power-Ups/Stock/Shield Number"};

}  // namespace ShopPaths
