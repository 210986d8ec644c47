#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The wardrobe's numbering, its stored texts and the rules that need no scene.
namespace Wardrobe {

/// Numbered as the sub-tabs.
enum Category { Hats = 1, Shirts, Backpacks };
constexpr std::array<Category, 3> categories{Hats, Shirts, Backpacks};

/// The index of no item.
constexpr int none = -1;

/// How many items each category has: the cards of the wardrobe's lists, and the slots of the hero that wear them.
constexpr std::array<int, 3> itemCounts{15, 8, 6};
constexpr int itemCount(Category category) { return itemCounts[category - Hats]; }

/// The worn items, and the highest unlocked ones.
constexpr const char* outfitKey = "AktivniItemi";
constexpr const char* unlockedKey = "OtkljucaniItemi";

/// An item index for each category, stored as "3#-1#0".
struct Indices {
    /// A part that is missing or no number reads as `fallback`.
    static Indices parse(std::string_view text, int fallback);
    std::string text() const;
    int& operator[](Category category) { return values[category - Hats]; }

    std::array<int, 3> values{};
};

/// 1 or 0 for each of `count` items, from a text like "1#0#". What is missing or no number is not owned.
std::vector<int> parseOwned(std::string_view text, int count);
std::string ownedText(const std::vector<int>& flags);

/// The part of every category that is on sale with these worlds open.
float unlockedShare(const std::array<bool, 6>& openWorlds);
int highestUnlocked(float share, int count);

}  // namespace Wardrobe
