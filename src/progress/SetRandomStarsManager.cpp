/*
 * Copies the selected world and stage at the start and stores the result under them on the way
 * back. A bonus level collects its chest and marks the progress as changed, and any other level
 * hands its stars and points to `storeLevelResult`.
 */
#include "progress/SetRandomStarsManager.h"

#include "level/Manage.h"
#include "online/FacebookManager.h"
#include "progress/LevelResult.h"
#include "progress/Progress.h"

void SetRandomStarsManager::extendOwnCloudScores() {
    if (!FacebookManager::isLoggedIn()) return;
    // Friends' entries stay as they are. The player's own list only grows, and the scores already
    // in it are kept.
    for (auto& player : FacebookManager::ListaStructPrijatelja)
        if (player.PrijateljID == FacebookManager::User && player.scores.size() < levelCount)
            player.scores.resize(levelCount);
}

void SetRandomStarsManager::onStart() {
    StagesParser::NemaRequiredStars_VratiULevele = false;
    currSet = StagesParser::currSetIndex;
    currStage = StagesParser::currStageIndex;
}

void SetRandomStarsManager::GoBack() {
    if (StagesParser::bonusLevel) {
        Progress::winChest(currSet, StagesParser::bonusID);
        Progress::markChanged();
    } else if (storeLevelResult({currSet, currStage, get<Manage>().starsGained, Manage::points})) {
        if (StagesParser::lastUnlockedWorldIndex == worldCount - 1) extendOwnCloudScores();
    }
    StagesParser::saving = true;
}
