/*
 * Keeps the static fields of `StagesParser` and the stored keys in step: a change goes to the
 * field, then to its key, then to a save, which waits while a `OneSave` lives. The level entries
 * are the source for stars and worlds, so replacing them runs a recount first and opens worlds
 * from its result. Chests are kept as one text, which is parsed, changed and written back whole.
 */
#include "progress/Progress.h"

#include <algorithm>
#include <cstdint>

#include "engine/Engine.h"
#include "progress/StoredKeys.h"
#include "progress/StoredNumbers.h"
#include "ui/SceneIndex.h"

namespace {

/// How many `OneSave`s are alive.
int heldSaves = 0;

void save() {
    // While a `OneSave` lives, the keys are set but the save is left to its destructor.
    if (heldSaves == 0) store().save();
}

void storeNumber(std::string_view key, int value) {
    store().setInt(key, value);
    save();
}

void storeText(std::string_view key, std::string_view text) {
    store().setString(key, text);
    save();
}

void storeLevels() {
    // All levels share one key, so a change to a single level rewrites the whole list.
    storeText(StoredKeys::levels, join({StagesParser::allLevels.begin(), StagesParser::allLevels.end()}, "_"));
}

int addTo(int& total, int amount) {
    // The sum is made in 64 bits, so it cannot overflow before it is clamped. A total of 50 with
    // an amount of -80 gives 0.
    total = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} + amount, 0, anyAmount));
    return total;
}

bool payFrom(int& total, std::string_view key, int price) {
    // This comes before `addTo`, whose clamp at 0 would hide a shortfall. With 100 coins a price
    // of 100 leaves 0, and a price of 101 takes nothing.
    if (total < price) return false;
    storeNumber(key, addTo(total, -price));
    return true;
}

}  // namespace

namespace Progress {

void markChanged() { setCloudState(StagesParser::ChangedLocally); }

void setCloudState(int state) {
    // Field and store are both compared because `loadPlayer` sets the field alone. After a stored
    // `LoggingOut` was read as `ChangedLocally`, the first `markChanged` still has to write.
    if (StagesParser::ServerUpdate == state && store().getInt(StoredKeys::cloudState, StagesParser::InStep) == state)
        return;
    StagesParser::ServerUpdate = state;
    storeNumber(StoredKeys::cloudState, state);
}

OneSave::OneSave() { ++heldSaves; }

OneSave::~OneSave() {
    // Nested holders count as one: the inner one takes the count from 2 to 1 and saves nothing,
    // the outer one reaches 0 and saves.
    if (--heldSaves == 0) store().save();
}

void addCoins(int amount) { storeNumber(StoredKeys::coins, addTo(StagesParser::currentMoney, amount)); }
void addBananas(int amount) { storeNumber(StoredKeys::bananas, addTo(StagesParser::currentBananas, amount)); }
void addPoints(int amount) { storeNumber(StoredKeys::points, addTo(StagesParser::currentPoints, amount)); }
bool payCoins(int price) { return payFrom(StagesParser::currentMoney, StoredKeys::coins, price); }
bool payBananas(int price) { return payFrom(StagesParser::currentBananas, StoredKeys::bananas, price); }

void addPowerUps(int doubleCoins, int magnets, int shields) {
    addTo(StagesParser::powerup_doublecoins, doubleCoins);
    addTo(StagesParser::powerup_magnets, magnets);
    addTo(StagesParser::powerup_shields, shields);
    // The three counts share one text, so they are all changed before it is written once.
    storePowerUps();
}

void storeTotals() {
    store().setInt(StoredKeys::coins, StagesParser::currentMoney);
    store().setInt(StoredKeys::bananas, StagesParser::currentBananas);
    store().setInt(StoredKeys::points, StagesParser::currentPoints);
    save();
}

void storePowerUps() {
    storeText(StoredKeys::powerUps, fmt::format("{}#{}#{}", StagesParser::powerup_doublecoins,
                                                StagesParser::powerup_magnets, StagesParser::powerup_shields));
}

void storeTutorial() {
    storeText(StoredKeys::tutorial,
              fmt::format("{}#{}", StagesParser::odgledaoTutorial, StagesParser::otvaraoShopNekad));
}

void storeOwnedItems() {
    store().setString(StoredKeys::ownedHats, StagesParser::svekupovineGlava);
    store().setString(StoredKeys::ownedShirts, StagesParser::svekupovineMajica);
    store().setString(StoredKeys::ownedBackpacks, StagesParser::svekupovineLedja);
    save();
}

LevelEntry level(int index) {
    // An entry that does not parse falls back to the level's initial state. An index outside the
    // list throws.
    return LevelEntry::parse(StagesParser::allLevels.at(index), index).value_or(LevelEntry::initial(index));
}

void setLevel(LevelEntry entry) {
    // Numbers count from 1 and the list from 0, so level 21 lies in slot 20.
    StagesParser::allLevels.at(entry.number - 1) = entry.toString();
    storeLevels();
}

bool openLevel(int index) {
    if (level(index).isOpen()) return false;
    setLevel({index + 1, 0, 0});
    // Only this copy is kept up by hand. The world's own stars and `maxLevel` wait for the next
    // `RecountTotalStars`.
    StagesParser::StarsPoNivoima[index] = 0;
    return true;
}

void replaceLevels(const LevelEntries& entries) {
    StagesParser::allLevels = entries;
    storeLevels();
    // `SetStarOnStage` never lowers a count, so without this a stage going from 3 stars to 1 would
    // still show 3 after the recount.
    for (Set& world : StagesParser::SetsInGame) world.forgetStars();
    StagesParser::RecountTotalStars();
    StagesParser::unlockedWorlds = {};
    StagesParser::openedButNotPlayed = {};
    StagesParser::zadnjiOtkljucanNivo = 0;
    // Must come after the recount, whose star total the unlock rule reads, and after the clearing
    // of `unlockedWorlds`, since opening closes none.
    StagesParser::lastUnlockedWorldIndex = openEarnedWorlds();
}

void resetLevels() {
    replaceLevels(parseLevels(""));
    for (int world = 0; world < worldCount; ++world) setIslandStage(world, 1);
}

void setIslandStage(int world, int number) {
    StagesParser::trenutniNivoNaOstrvu.at(world) = number;
    storeNumber(StoredKeys::islandStage(world), number);
}

void selectLevel(int world, int stage) {
    StagesParser::currSetIndex = world;
    StagesParser::currStageIndex = stage;
    // World and stage count from 0, the level number from 1: world 0, stage 4 is level 5.
    StagesParser::currentLevel = levelIndex(world, stage) + 1;
    StagesParser::nivoZaUcitavanje = SceneIndex::run(world);
}

bool worldIsEarned(int world) {
    // The first world has no level before it, so it must be settled before the index is lowered by
    // one.
    return world == 0 || (StagesParser::currentStarsNEW >= StagesParser::SetsInGame.at(world).StarRequirement &&
                          level(levelIndex(world, 0) - 1).isWon());
}

int openEarnedWorlds() {
    int highest = 0;
    for (int world = 0; world < StagesParser::totalSets; ++world) {
        // An unearned world does not end the search: with worlds 0, 1 and 3 earned, the result is
        // 3.
        if (!worldIsEarned(world)) continue;
        StagesParser::unlockedWorlds.at(world) = true;
        highest = world;
    }
    return highest;
}

void setBonusChests(const BonusChests& chests) {
    StagesParser::bonusLevels = chests.toString();
    storeText(StoredKeys::bonusChests, StagesParser::bonusLevels);
}

void setBonusChest(int world, int number, BonusChests::State state) {
    BonusChests chests = bonusChests();
    chests.setState(world, number, state);
    setBonusChests(chests);
}

void winChest(int world, int number) {
    // A chest won again must not owe its rewards a second time.
    if (bonusChests().state(world, number) == BonusChests::State::Collected) return;
    // Left unsaved here, because the next call saves it together with the collected state. Neither
    // can then be kept without the other.
    store().setInt(StoredKeys::unpaidChest(world), number);
    setBonusChest(world, number, BonusChests::State::Collected);
}

std::optional<int> unpaidChest(int world) {
    // The 0 that `markChestPaid` writes fails the range check below, which also keeps numbers
    // outside the world's chests from being looked up.
    const int number = store().getInt(StoredKeys::unpaidChest(world));
    // The chests may have been reset since.
    if (number < 1 || number > BonusChests::perWorld ||
        bonusChests().state(world, number) != BonusChests::State::Collected)
        return std::nullopt;
    return number;
}

void markChestPaid(int world) {
    store().setInt(StoredKeys::unpaidChest(world), 0);
    save();
}

void reloadTips() {
    // Loading appends to both lists, so they are emptied together. Otherwise the former language's
    // tips would stay in front.
    StagesParser::LoadingPoruke.clear();
    StagesParser::RedniBrojSlike.clear();
    StagesParser::UcitajLoadingPoruke();
}

}  // namespace Progress
