/*
 * Builds the shop's XML for one language from rows of category, item key, price and optional
 * discount. The rows are taken in file order and come out as one flat list of items, with names
 * looked up in the phrase book. The first faulty row throws with its place, so no partial
 * catalogue is returned.
 */
#include "Catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace tables {
namespace {

struct Category {
    std::string_view word;
    bool wardrobe;
};

/// In the order in which the shop expects them.
constexpr std::array categories = {Category{"Hats", true}, Category{"Shirts", true}, Category{"BackPack", true},
                                   Category{"PowerUps", false}, Category{"Banana", false}};

/// The shop reads the digits as a decimal fraction, so "5" would take off half: only two digits are safe.
int readDiscount(const Row& row, std::string_view digits, int price) {
    const int percent = row.number(digits, 10);
    if (percent > 99) row.fail("a discount is 10 to 99 percent");

    // Whole division drops the remainder and the float sum does not, so they differ when the price
    // is not whole: 15 at 50 percent gives 7 and 7.5, while 200 at 25 gives 150 in both.
    const int exact = price * (100 - percent) / 100;
    const float inShop = float(price) - float(price) * (float(percent) / 100);
    if (inShop != float(exact)) row.fail(fmt::format("the discounted price {} is not whole", inShop));
    return percent;
}

}  // namespace

pugi::xml_document bakeCatalogue(const std::filesystem::path& file, const PhraseBook& phrases) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Shop");
    auto category = categories.begin();
    for (const Row& row : readTable(file)) {
        // Searching on from the last match lets a category repeat or be left out, but not return:
        // after "Shirts", "Hats" is not found.
        category = std::ranges::find(category, categories.end(), row.key, &Category::word);
        if (category == categories.end()) row.fail(fmt::format("category \"{}\" is unknown or out of order", row.key));
        const std::vector<std::string> words = row.words();
        if (words.size() != 2 && words.size() != 3) row.fail("expected: category item price [discount]");
        const int price = row.number(words[1], 1);

        pugi::xml_node item = root.append_child("Item");
        item.append_attribute("kategorija") = row.key.c_str();
        item.append_attribute("coins") = price;
        item.append_attribute("popust") = words.size() == 3 ? readDiscount(row, words[2], price) : 0;
        if (category->wardrobe) item.append_attribute("banana") = 0;
        item.text() = phrases.text(words[0]).c_str();
    }
    return document;
}

}  // namespace tables
