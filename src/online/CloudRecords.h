#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "progress/Levels.h"
#include "progress/Wardrobe.h"

/// The two cloud records of a player: "User", the belongings and the outfit, and "LevelScore", the levels. Both are
/// found by "UserID" alone.
namespace CloudRecords {

inline constexpr const char* userClass = "User";
inline constexpr const char* levelsClass = "LevelScore";
inline constexpr const char* idField = "UserID";

/// The fields that every upload of the player record sends, from the progress store.
nlohmann::json userFields();
/// The same fields from the values given, in the order of `FacebookManager::UpdateujPodatkeKorisnika`; the two
/// tutorial flags still come from the progress store.
nlohmann::json userFields(int coins, int score, const std::string& language, int bananas, int magnets, int shields,
                          int doubleCoins, const std::string& hats, const std::string& shirts,
                          const std::string& backpacks, int backpack, int hat, int shirt, bool ears, bool hair,
                          int friends);
/// A new player record: the upload's fields with the id, the name and no outfit yet.
nlohmann::json newUser(const std::string& id, const std::string& name, int coins);
/// The level record's fields, from the progress store; all 120 levels.
nlohmann::json levelFields();
/// The level record's fields from the points, stars, highest open level and bonus chest states given.
nlohmann::json levelFields(const std::array<int, levelCount>& points, const std::array<int, levelCount>& stars,
                           int maxLevel, const std::string& bonusLevels);

/// Copies a player record into the social manager's mirrors. A value of the wrong kind or out of range keeps the
/// local one in its mirror; so does a worn item that the owned items in the mirror do not hold.
void readUser(const nlohmann::json& record);

/// The values that the social manager mirrors: all, or only the outfit (the owned and the worn items, ears and hair).
enum class Mirrors { All, Outfit };
/// Every mirror takes its local value.
void mirrorLocals();
/// The local values take their mirrors.
void adoptMirrors(Mirrors which);

struct Levels {
    std::vector<int> scores, stars;
    int maxLevel = 1;
    std::string bonusLevels;
};
/// A level record whose lists hold at most 120 sound values; nothing when it holds anything else.
std::optional<Levels> readLevels(const nlohmann::json& record);
/// The player's own level record, in full: a level whose points or stars are unsound, or missing, keeps the local
/// ones, and so do the highest open level and the bonus chests.
Levels readOwnLevels(const nlohmann::json& record);

/// Whether a text is bonus chest states: at most six groups of four of -1, 0 and 1.
bool isBonusText(const std::string& text);
/// Whether a text is owned items of a category: "0#" or "1#" for each, and no more of them than it has.
bool isOwnedItems(const std::string& text, Wardrobe::Category category);

}  // namespace CloudRecords
