#include "progress/SetRandomStarsManager.h"

#include "progress/LevelResult.h"
#include "progress/Progress.h"

void SetRandomStarsManager::onStart() {
    StagesParser::NemaRequiredStars_VratiULevele = false;
    currSet = StagesParser::currSetIndex;
    currStage = StagesParser::currStageIndex;
}

void SetRandomStarsManager::GoBack() {
    if (StagesParser::bonusLevel) {
        Progress::setBonusChest(currSet, StagesParser::bonusID, BonusChests::State::Collected);
        Progress::markChanged();
    } else {
        storeLevelResult({currSet, currStage, 0, 0});
    }
    StagesParser::saving = true;
}
