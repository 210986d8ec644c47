/*
 * Keeps the best star count of each stage, with `noData` where none was recorded. `StagesOnSet` is
 * public and can change without the vector, so reading checks against both sizes, while writing
 * and forgetting bring the vector to the current size.
 */
#include "progress/Set.h"

#include "engine/core/Log.h"
#include "progress/Levels.h"

Set::Set(int numberOfStages) : StagesOnSet(numberOfStages), starsPerStage(numberOfStages, noData) {}

bool Set::holds(int lvl) const { return lvl >= 0 && lvl < StagesOnSet && lvl < std::ssize(starsPerStage); }

int Set::GetStarOnStage(int lvl) const { return holds(lvl) ? starsPerStage[lvl] : noData; }

void Set::SetStarOnStage(int lvl, int starN) {
    if (lvl < 0 || lvl >= StagesOnSet) return;
    starsPerStage.resize(StagesOnSet, noData);
    // As `noData` is -42, even a first count of 0 is recorded. After that 3 stays when 2 comes.
    if (starsPerStage[lvl] < starN) starsPerStage[lvl] = starN;
}

bool Set::IsLvlUnlocked(int lvl) const {
    if (!holds(lvl)) throw Error("ERROR!");
    return starsPerStage[lvl] > LevelEntry::locked;
}

void Set::forgetStars() { starsPerStage.assign(StagesOnSet, noData); }
