#pragma once

#include <optional>

#include "progress/BonusChests.h"
#include "progress/StagesParser.h"

/// Changes to the progress store. Each writes its keys and saves; none marks the cloud copy as behind.
namespace Progress {

/// Holds back the saves of the changes made while it lives and makes them one at its end, so that a change written in
/// several keys, such as a purchase or a win, is kept whole or not at all when the game is killed.
class OneSave {
public:
    OneSave();
    OneSave(const OneSave&) = delete;
    OneSave& operator=(const OneSave&) = delete;
    ~OneSave();
};

/// There is something to upload. The store keeps it, so that it still goes up after the game has been closed.
void markChanged();
/// The cloud-sync state, a `StagesParser::CloudState`, in the store too.
void setCloudState(int state);

// Amounts may be negative. Totals neither go below 0 nor overflow.
void addCoins(int amount);
void addBananas(int amount);
void addPoints(int amount);
void addPowerUps(int doubleCoins, int magnets, int shields);
/// False, and nothing is taken, when the player has too few.
bool payCoins(int price);
bool payBananas(int price);

// For fields that were written directly.
/// Coins, bananas and points.
void storeTotals();
void storePowerUps();
/// `odgledaoTutorial` and `otvaraoShopNekad`.
void storeTutorial();
/// The owned hats, shirts and backpacks.
void storeOwnedItems();

LevelEntry level(int index);
/// Does not recount.
void setLevel(LevelEntry entry);
/// Opens the level if it is locked, and says whether it was.
bool openLevel(int index);
/// Puts other progress in place of the present: stores the entries, recounts, and opens exactly the worlds they earn.
void replaceLevels(const LevelEntries& entries);
/// The levels and worlds of a new game, with the hero at the start of every island.
void resetLevels();
/// Where the hero stands on a world's island map: a level's `number` there, 1 to 20.
void setIslandStage(int world, int number);
/// Makes a stage the selected level, and its world's run scene the loading scene's target.
void selectLevel(int world, int stage);

/// The unlock rule: enough stars in all, and a star on the last level of the world before.
bool worldIsEarned(int world);
/// Opens every earned world and closes none. Gives the highest of them.
int openEarnedWorlds();

inline BonusChests bonusChests() { return BonusChests(StagesParser::bonusLevels); }
void setBonusChests(const BonusChests& chests);
void setBonusChest(int world, int number, BonusChests::State state);
/// Marks a chest as collected. The first time, it also owes its rewards until the island map has granted them.
void winChest(int world, int number);
std::optional<int> unpaidChest(int world);
void markChestPaid(int world);

/// Starts the loading tips afresh in the chosen language.
void reloadTips();

}  // namespace Progress
