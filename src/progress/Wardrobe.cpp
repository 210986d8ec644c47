/*
 * Turns the wardrobe's "#"-separated texts into numbers and back, and derives from the open worlds
 * how far a category is unlocked.
 */
#include "progress/Wardrobe.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Strings.h"

namespace Wardrobe {

Indices Indices::parse(std::string_view text, int fallback) {
    const auto parts = split(text, '#');
    Indices indices;
    // With a fallback of -1, "3#-1" reads as 3, -1, -1; a fourth part would be ignored.
    for (size_t i = 0; i < indices.values.size(); ++i)
        indices.values[i] = i < parts.size() ? parseInt(parts[i]).value_or(fallback) : fallback;
    return indices;
}

std::string Indices::text() const { return fmt::format("{}", fmt::join(values, "#")); }

// A flag counts only if a "#" follows it: for two items, "1#1" reads as 1, 0.
std::vector<int> parseOwned(std::string_view text, int count) {
    const auto parts = split(text, '#');
    std::vector<int> flags(count, 0);
    // The last part is what follows the final "#".
    for (size_t i = 0; i < flags.size() && i + 1 < parts.size(); ++i) flags[i] = parseInt(parts[i]).value_or(0) != 0;
    return flags;
}

std::string ownedText(const std::vector<int>& flags) {
    std::string text;
    for (const int owned : flags) text += owned ? "1#" : "0#";
    return text;
}

float unlockedShare(const std::array<bool, 6>& openWorlds) {
    constexpr std::array shares{0.6f, 0.7f, 0.8f, 0.9f, 1.f};
    // The highest open world from index 4 down decides, even if lower ones are closed; with none
    // open the share is still 0.6.
    size_t world = shares.size() - 1;
    while (world > 0 && !openWorlds[world]) --world;
    return shares[world];
}

int highestUnlocked(float share, int count) {
    // A share of 0.7 of 8 items is 5.6, so 5 are unlocked and the highest index is 4.
    return static_cast<int>(std::floor(share * static_cast<float>(count))) - 1;
}

}  // namespace Wardrobe
