/*
 * Takes the outcome of a won level to the progress store. Both entry points end in storeResult,
 * which either pays a bonus chest or stores stars and points, and raises `saving` last, when the
 * store is up to date.
 */
#include "gameplay/SetRandomStarsManager.h"

#include "gameplay/Manage.h"
#include "online/FacebookManager.h"
#include "progress/LevelResult.h"
#include "progress/Progress.h"

void SetRandomStarsManager::extendOwnCloudScores() {
    if (!FacebookManager::isLoggedIn()) return;
    for (auto& player : FacebookManager::ListaStructPrijatelja)
        if (player.PrijateljID == FacebookManager::User && player.scores.size() < levelCount)
            player.scores.resize(levelCount);
}

void SetRandomStarsManager::onStart() {
    StagesParser::NemaRequiredStars_VratiULevele = false;
    // Copied at the start, so the result goes to the level that was begun even if StagesParser's
    // indices change meanwhile.
    currSet = StagesParser::currSetIndex;
    currStage = StagesParser::currStageIndex;
}

void SetRandomStarsManager::GoBack() {
    // A bonus level pays its chest, whatever the run's stars.
    const Manage* manage = StagesParser::bonusLevel ? nullptr : &get<Manage>();
    storeResult(manage ? manage->starsGained : 0, Manage::points);
}

void SetRandomStarsManager::storeResult(int stars, int points) {
    if (StagesParser::bonusLevel) {
        Progress::winChest(currSet, StagesParser::bonusID);
        Progress::markChanged();
    } else if (storeLevelResult({currSet, currStage, stars, points})) {
        if (StagesParser::lastUnlockedWorldIndex == worldCount - 1) extendOwnCloudScores();
    }
    StagesParser::saving = true;
}
