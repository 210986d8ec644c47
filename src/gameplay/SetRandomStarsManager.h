#pragma once

#include "engine/core/Component.h"

/// Writes a won level into the progress store. It stands beside `Manage`, which calls it.
class SetRandomStarsManager : public Component {
public:
    /// Stores the run's result and opens what it has earned; ends by setting `StagesParser::saving`.
    void GoBack();
    /// The same for a manager that counts its own stars and points.
    void storeResult(int stars, int points);
    /// The player's cloud record may be older than the last world, and have no scores for it.
    static void extendOwnCloudScores();

private:
    void onStart() override;

    /// The world and stage in play.
    int currSet = 0, currStage = 0;
};
