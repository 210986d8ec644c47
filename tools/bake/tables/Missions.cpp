/*
 * Turns the table of levels into the game's mission XML, one record per row. Each row is parsed
 * into a Level, checked for what the popup can show and what the level needs to be won, and then
 * written with its counters, star points and a description in each language. The rows must be
 * levels 1 to 120 in order, followed by one bonus record. A breach throws, so the document is
 * returned whole or not at all.
 */
#include "Missions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace tables {
namespace {

constexpr std::size_t levelCount = 120;
constexpr std::size_t slotCount = 3;  ///< lines in the map's mission popup
/// The game knows a boss stage by these words, whatever the language of the description.
constexpr std::string_view bossMarker = "BOSS STAGE";
constexpr std::string_view bonusLabel = "bonus";

/// In the order of a record's counters, which is also the order in which missions take the popup's slots.
constexpr std::array kinds = {
    "baboons", "flying-baboons", "boomerang-baboons", "gorillas",     "flying-gorillas", "spear-gorillas", "diamonds",
    "coins",   "distance",       "barrels",           "red-diamonds", "blue-diamonds",   "green-diamonds"};

// Zero stars stands for none given, and checkPlayable relies on this, so stars=0 counts as missing
// too.
struct Level {
    std::map<std::string, int, std::less<>> targets;  ///< by kind
    int stars = 0;
    bool boss = false;
};

Level readLevel(const Row& row) {
    Level level;
    for (const std::string& word : row.words()) {
        if (word == "boss") {
            level.boss = true;
            continue;
        }
        const auto equals = word.find('=');
        if (equals == std::string::npos) row.fail(fmt::format("\"{}\" is not of the form kind=target", word));
        const std::string name = word.substr(0, equals);
        const std::string amount = word.substr(equals + 1);
        if (name == "stars") {
            level.stars = row.number(amount, 0);
        } else if (std::ranges::find(kinds, name) == kinds.end()) {
            row.fail(fmt::format("\"{}\" is not a kind of mission", name));
        } else if (!level.targets.emplace(name, row.number(amount, 1)).second) {
            row.fail(fmt::format("\"{}\" is given twice", name));
        }
    }
    return level;
}

void checkPlayable(const Row& row, const Level& level) {
    // Checked before the bonus level leaves, so it holds there too.
    if (level.targets.size() > slotCount) row.fail("a level has at most three missions");
    if (row.key == bonusLabel) return;  // it ends at a finish line and earns no stars
    if (level.targets.empty()) row.fail("a level without a mission never ends");
    if (level.stars == 0) row.fail("the points for three stars (stars=) are missing");
    // The boss marker may need a line of its own, which leaves two of the three slots.
    if (level.boss && level.targets.size() == slotCount) row.fail("a boss stage has at most two missions");
    if (level.boss && level.targets.contains("distance")) row.fail("distance is not measured on a boss stage");
}

std::string describe(const Level& level, const PhraseBook& phrases) {
    std::vector<std::string> lines;
    // Walking kinds rather than the map, which sorts by name, keeps the lines in slot order.
    for (const char* kind : kinds) {
        if (const auto target = level.targets.find(kind); target != level.targets.end()) {
            lines.push_back(phrases.counting(kind, target->second));
        }
    }
    // A bonus record may have no missions, and then there is no front line to wrap.
    if (level.boss && !lines.empty()) {
        lines.front() = phrases.around("boss", lines.front());
        // The popup shows one line for each mission, so players do not see an English marker after the last.
        if (lines.front().find(bossMarker) == std::string::npos) lines.emplace_back(bossMarker);
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

void appendRecord(pugi::xml_node root, const Row& row, std::span<const PhraseBook> languages) {
    const Level level = readLevel(row);
    checkPlayable(row, level);

    pugi::xml_node record = root.append_child("Mission");
    record.append_attribute("level") = row.key.c_str();
    // Every kind gets an element, with 0 where the level has no such target.
    for (const char* kind : kinds) {
        const auto target = level.targets.find(kind);
        record.append_child(kind).text() = target == level.targets.end() ? 0 : target->second;
    }
    record.append_child("points").text() = level.stars;
    for (const PhraseBook& phrases : languages) {
        // With the code "_de" the element is description_de.
        const std::string name = "description" + phrases.languageCode();
        record.append_child(name.c_str()).text() = describe(level, phrases).c_str();
    }
}

}  // namespace

pugi::xml_document bakeMissions(const std::filesystem::path& file, std::span<const PhraseBook> languages) {
    const std::vector<Row> rows = readTable(file);
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("Missions");
    for (std::size_t index = 0; const Row& row : rows) {
        // index counts the rows already taken: 120 of them make the next label "bonus", and at 121
        // a further row fails.
        if (index > levelCount) row.fail("the bonus record must be the last");
        const std::string label = ++index <= levelCount ? std::to_string(index) : std::string(bonusLabel);
        if (row.key != label) row.fail(fmt::format("expected level {} here", label));
        appendRecord(root, row, languages);
    }
    // A complete table has 121 rows; a shorter one, even an empty one, can pass through the loop
    // without an error.
    if (rows.size() <= levelCount) {
        throw std::runtime_error(fmt::format("{}: ends before the bonus record", file.string()));
    }
    return document;
}

}  // namespace tables
