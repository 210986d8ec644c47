#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

constexpr int worldCount = 6;
constexpr int stagesPerWorld = 20;
constexpr int levelCount = worldCount * stagesPerWorld;
constexpr int starsPerLevel = 3;

/// Worlds, stages and level indices count from 0. A level's number is its index + 1.
constexpr int levelIndex(int world, int stage) { return world * stagesPerWorld + stage; }
/// The number on a level's card, 1 to 20.
constexpr int numberInWorld(int index) { return index % stagesPerWorld + 1; }

/// What is stored of one level, as "number#stars#points".
struct LevelEntry {
    /// In place of stars.
    static constexpr int locked = -1;

    int number = 1;
    int stars = locked;
    /// The best score.
    int points = 0;

    /// As in a new game, where only the first level is open.
    static LevelEntry initial(int index);
    /// Nothing unless `text` is a sound entry of the level at `index`.
    static std::optional<LevelEntry> parse(std::string_view text, int index);

    bool isOpen() const { return stars > locked; }
    bool isWon() const { return stars > 0; }
    std::string toString() const;
};

using LevelEntries = std::array<std::string, levelCount>;

/// The entries of a stored text, where a damaged or missing one is as in a new game.
/// A text from a version with fewer levels gets the first of the added ones opened.
LevelEntries parseLevels(std::string_view text);

/// The stars, over all worlds, that open `world` on a difficulty tour (1 to 3). Any other tour asks for none.
int starRequirement(int tour, int world);
