#include "progress/SetRandomStarsManager.h"

#include "level/Manage.h"
#include "online/FacebookManager.h"
#include "progress/LevelResult.h"
#include "progress/Progress.h"

namespace {

/// A cloud record may be older than the last world, and have no scores for it.
void extendOwnCloudScores() {
    if (!FacebookManager::isLoggedIn()) return;
    for (auto& player : FacebookManager::ListaStructPrijatelja)
        if (player.PrijateljID == FacebookManager::User && player.scores.size() < levelCount)
            player.scores.resize(levelCount);
}

}  // namespace

void SetRandomStarsManager::onStart() {
    StagesParser::NemaRequiredStars_VratiULevele = false;
    currSet = StagesParser::currSetIndex;
    currStage = StagesParser::currStageIndex;
}

void SetRandomStarsManager::GoBack() {
    if (StagesParser::bonusLevel) {
        Progress::setBonusChest(currSet, StagesParser::bonusID, BonusChests::State::Collected);
        Progress::markChanged();
    } else if (storeLevelResult({currSet, currStage, get<Manage>().starsGained, Manage::points})) {
        if (StagesParser::lastUnlockedWorldIndex == worldCount - 1) extendOwnCloudScores();
    }
    StagesParser::saving = true;
}
