#pragma once

/// A won run of a normal level.
struct LevelResult {
    int world = 0, stage = 0;
    int stars = 0, points = 0;
};

/// Stores the result if it beats the level's best, and opens the next level and the next world when they are earned.
/// Says whether a world opened.
bool storeLevelResult(const LevelResult& result);
