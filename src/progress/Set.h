#pragma once

#include <string>
#include <vector>

/// One world: the stars of its stages, and the stars it takes to open it.
class Set {
public:
    /// In place of a stage's stars.
    static constexpr int noData = -42;

    Set() = default;
    explicit Set(int numberOfStages);

    int GetStarOnStage(int lvl) const;
    /// Only ever raises a stage's stars.
    void SetStarOnStage(int lvl, int starN);
    /// Throws for a stage that the record does not hold.
    bool IsLvlUnlocked(int lvl) const;
    /// For when the progress is replaced, and stars may go down.
    void forgetStars();

    int StagesOnSet = 0;
    /// Stars over all worlds that open this one.
    int StarRequirement = 0;
    /// Stars held in this world.
    int CurrentStarsInStageNEW = 0;
    std::string SetID = "NoTNamed";
    /// Stars to be had in this world.
    int TotalStarsInStage = 0;

private:
    bool holds(int lvl) const;

    std::vector<int> starsPerStage;
};
