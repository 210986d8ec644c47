#pragma once

#include <algorithm>

/// The scores at which a won level earns its second and third star.
class StarMarks {
public:
    /// `points3Stars` is the level's value; a level without one has a standard mark.
    explicit StarMarks(int points3Stars) : full_(points3Stars > 0 ? points3Stars : standardMark) {}

    int threeStars() const { return full_; }
    int starsFor(int points) const { return points >= full_ ? 3 : points * 100LL >= full_ * twoStarPercent ? 2 : 1; }
    /// How much of the bar those points fill, from 0 to 1.
    float share(int points) const { return std::clamp(static_cast<float>(points) / full_, 0.f, 1.f); }

private:
    static constexpr int standardMark = 500;
    static constexpr long long twoStarPercent = 70;

    int full_;
};
