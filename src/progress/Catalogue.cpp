/*
 * Reads a language's price list, works out what an entry costs after its discount, and copies the
 * prices of the last four entries into the static costs of StagesParser. Entries keep their
 * numbers as text, which is parsed at each use, so a bad number turns up there as an empty text or
 * an empty optional.
 */
#include "progress/Catalogue.h"

#include <array>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Resources.h"
#include "progress/StagesParser.h"

namespace {

// The digits are those after the decimal point: "25" is 0.25, "5" is 0.5 and "05" is 0.05. A sign,
// a point or a blank gives nothing.
std::optional<float> fractionOf(const std::string& digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    return parseFloat("0." + digits);
}

/// To two decimals, so that a rounding error does not spoil a whole price.
std::string priceText(float price) { return fmt::format("{}", std::round(price * 100.) / 100); }

std::string attribute(const Element& element, std::string_view name) {
    const std::string* value = element.find(name);
    return value ? *value : "";
}

}  // namespace

// 200 coins with a discount of "25" come to 200 - 200 * 0.25, so "150".
std::string CatalogueEntry::priceToPay() const {
    const auto whole = wholePrice(coins);
    const auto fraction = fractionOf(popust);
    if (!whole || !fraction) return "";
    const auto price = static_cast<float>(*whole);
    return priceText(price - price * *fraction);
}

std::vector<CatalogueEntry> loadCatalogue(const std::string& language) {
    std::vector<CatalogueEntry> entries;
    try {
        const Element root = Resources::text("xmls/Shop/Shop" + language);
        for (const Element& item : root.children)
            entries.push_back(
                {item.text, attribute(item, "kategorija"), attribute(item, "coins"), attribute(item, "popust")});
    } catch (const Error& error) {
        logDebug(error.what());
    }
    return entries;
}

void takePrices(std::span<const CatalogueEntry> catalogue) {
    constexpr std::size_t powerUps = 3;
    // The four are counted from the end, so entries can be added in front of them. A shorter list
    // changes no price.
    if (catalogue.size() < powerUps + 1) return;
    const auto prices = catalogue.last(powerUps + 1);
    const std::array costs{&StagesParser::cost_doublecoins, &StagesParser::cost_magnet, &StagesParser::cost_shield};
    for (std::size_t i = 0; i < powerUps; ++i)
        if (prices[i].kategorija == "PowerUps") *costs[i] = wholePrice(prices[i].priceToPay()).value_or(*costs[i]);
    const CatalogueEntry& banana = prices.back();
    // A discount may leave a fraction of a coin, which the player does not pay.
    if (const auto price = parseFloat(banana.priceToPay()); banana.kategorija == "Banana" && price)
        StagesParser::bananaCost = static_cast<int>(*price);
}

std::string undiscountedPrice(const std::string& price, const std::string& discount) {
    // Reverses priceToPay: 150 after "25" is 150 / 0.75 = 200. Enough nines round to a fraction of
    // 1, and the price then comes back unchanged instead of being divided by zero.
    const float part = 1 - fractionOf(discount).value_or(0);
    return part > 0 ? priceText(parseFloat(price).value_or(0) / part) : price;
}

std::optional<int> wholePrice(const std::string& price) {
    const auto number = parseInt(price);
    return number && *number >= 0 ? number : std::nullopt;
}
