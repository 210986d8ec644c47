#pragma once

#include <string>

/// The names under which the player's progress is stored; docs/progress.md has their formats.
namespace StoredKeys {

constexpr const char* coins = "TotalMoney";
constexpr const char* bananas = "TotalBananas";
constexpr const char* points = "TotalPoints";
constexpr const char* powerUps = "PowerUps";
constexpr const char* tutorial = "OdgledaoTutorial";
constexpr const char* levels = "AllLevels";
constexpr const char* bonusChests = "BonusLevel";
constexpr const char* stars = "CurrentStars";
constexpr const char* tour = "Tour";

constexpr const char* ownedHats = "UserSveKupovineHats";
constexpr const char* ownedShirts = "UserSveKupovineShirts";
constexpr const char* ownedBackpacks = "UserSveKupovineBackPacks";
constexpr const char* languagePicked = "JezikPromenjen";
constexpr const char* lastUser = "LastLoggedUser";
constexpr const char* loggedOut = "Logout";
/// `StagesParser::ServerUpdate`, as it was last written.
constexpr const char* cloudState = "ServerUpdate";

constexpr const char* quitTime = "VremeQuit";
constexpr const char* quitTimeIsSet = "ProveriVreme";
constexpr const char* chestSeconds = "VremeBrojaca";
constexpr const char* streakDay = "LevelReward";

/// Where the hero stands on a world's island map.
inline std::string islandStage(int world) { return "TrenutniNivoNaOstrvu" + std::to_string(world); }
/// The number of a world's chest that was won and has not paid yet.
inline std::string unpaidChest(int world) { return "UnpaidChest" + std::to_string(world); }
/// The televisions watched on a world's island map. Unlike `world`, the number in this key counts from 1.
inline std::string watchedVideos(int world) { return "WatchVideoWorld" + std::to_string(world + 1); }

}  // namespace StoredKeys
