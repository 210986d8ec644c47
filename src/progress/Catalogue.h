#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

/// One line of the price list, as it is written there.
struct CatalogueEntry {
    /// What is paid, as a number without trailing zeros; "" when the price or the discount is no number.
    std::string priceToPay() const;

    std::string name;
    /// "Category".
    std::string kategorija;
    std::string coins;
    /// "Discount": "0" for none, otherwise the digits after "0.".
    std::string popust;
};

/// The catalogue of a language; empty when it is missing or not well formed.
std::vector<CatalogueEntry> loadCatalogue(const std::string& language);

/// The coin prices of the power-ups and of the banana, from the end of a catalogue where they stand: double coins,
/// magnet and shield, then the banana. A price that is missing or no number keeps the one before. The run's cards and
/// its continue offer show these, whether or not a shop has been open.
void takePrices(std::span<const CatalogueEntry> catalogue);

/// What `price` was before `discount` was taken off.
std::string undiscountedPrice(const std::string& price, const std::string& discount);
/// Nothing unless the text is a whole number of coins.
std::optional<int> wholePrice(const std::string& price);
