/*
 * Applies a won run to the saved progress: first the level's best and the level after it, then the
 * island's stage and the star total, and last the next world if it is earned. The total is
 * recounted before it is stored, so that this run's stars can count.
 */
#include "progress/LevelResult.h"

#include "engine/core/Application.h"
#include "progress/Progress.h"
#include "progress/StoredKeys.h"

namespace {

void storeIfBest(const LevelResult& result) {
    const int index = levelIndex(result.world, result.stage);
    // A first win counts even with no points.
    if (const LevelEntry best = Progress::level(index); best.isWon() && result.points <= best.points) return;
    // Points alone decide, and this run's stars go in with them. Equal points keep the old entry.
    Progress::setLevel({index + 1, result.stars, result.points});
    // Winning stage 19 opens nothing here, as the next index belongs to another world, whose first
    // level openNextWorld opens.
    if (result.stage + 1 < stagesPerWorld && Progress::openLevel(index + 1))
        StagesParser::zadnjiOtkljucanNivo = numberInWorld(index + 1);
}

// Tries just the world after the last unlocked one, so a win opens one world at most.
bool openNextWorld() {
    const int next = StagesParser::lastUnlockedWorldIndex + 1;
    if (next >= StagesParser::totalSets || StagesParser::unlockedWorlds[next] || !Progress::worldIsEarned(next))
        return false;
    StagesParser::unlockedWorlds[next] = true;
    StagesParser::openedButNotPlayed[next] = true;
    StagesParser::lastUnlockedWorldIndex = next;
    Progress::openLevel(levelIndex(next, 0));
    return true;
}

}  // namespace

bool storeLevelResult(const LevelResult& result) {
    // A win that was kept without the level it opens would close the way on for good.
    const Progress::OneSave together;
    storeIfBest(result);
    Progress::setIslandStage(result.world, result.stage + 1);
    StagesParser::RecountTotalStars();
    store().setInt(StoredKeys::stars, StagesParser::currentStarsNEW);

    const bool opened = openNextWorld();
    (opened ? StagesParser::isJustOpened : StagesParser::NemaRequiredStars_VratiULevele) = true;
    return opened;
}
