/*
 * Reads and writes the stored level entries and holds the stars that each world asks for. A stored
 * text is split at "_" and each piece is checked against its position; one that fails is replaced
 * by the entry of a new game.
 */
#include "progress/Levels.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

LevelEntry LevelEntry::initial(int index) { return {index + 1, index == 0 ? 0 : locked, 0}; }

std::optional<LevelEntry> LevelEntry::parse(std::string_view text, int index) {
    const std::vector<std::string> items = split(text, '#');
    if (items.size() != 3 || parseInt(items[0]) != index + 1) return std::nullopt;
    const std::optional<int> stars = parseInt(items[1]), points = parseInt(items[2]);
    // The lower bound is the new game's value: 0 for the first level, which therefore can't be
    // read back as locked, and -1 for the others.
    if (!stars || *stars < initial(index).stars || *stars > starsPerLevel) return std::nullopt;
    if (!points || *points < 0) return std::nullopt;
    return LevelEntry{index + 1, *stars, *points};
}

std::string LevelEntry::toString() const { return fmt::format("{}#{}#{}", number, stars, points); }

LevelEntries parseLevels(std::string_view text) {
    std::vector<std::string> items = split(text, '_');
    // With 100 sound entries stored, "101#0#0" is added, an open level not yet won.
    const int stored = static_cast<int>(items.size());
    // A text that breaks off inside an entry is damaged, not old, and earns no open level.
    if (stored > 0 && stored < levelCount && LevelEntry::parse(items.back(), stored - 1))
        items.push_back(LevelEntry{stored + 1, 0, 0}.toString());
    // Missing places become empty texts, which the loop below replaces, and surplus entries are
    // cut off.
    items.resize(levelCount);

    LevelEntries entries;
    for (int index = 0; index < levelCount; ++index)
        entries[index] = LevelEntry::parse(items[index], index).value_or(LevelEntry::initial(index)).toString();
    return entries;
}

int starRequirement(int tour, int world) {
    constexpr int byTour[][worldCount] = {
        {0, 40, 85, 135, 185, 235},
        {0, 50, 100, 150, 200, 260},
        {0, 55, 110, 165, 220, 280},
    };
    // Tours count from 1 but rows from 0: tour 2 and world 3 give 150. The world is not checked
    // and must be 0 to 5.
    return tour >= 1 && tour <= std::ssize(byTour) ? byTour[tour - 1][world] : 0;
}
