#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "platform/DateTime.h"

/// The ladder of rewards for playing on consecutive days. It brings the panel in; the main menu pays.
class DailyRewards : public Component {
public:
    /// The last day, which brings the mystery box.
    static constexpr int lastDay = 6;
    /// Coins for days 1 to 6.
    static constexpr std::array<int, lastDay> DailyRewardAmount{100, 200, 300, 400, 500, 600};
    /// The day of the streak, from 1; 0 before the first reward.
    static inline int LevelReward = 0;

    /// The name of a day's card on the panel.
    static std::string cardName(int day);
    /// "Show the daily reward": lights up the card of day `n`.
    void PrikaziDailyReward(int n);

private:
    void onStart() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override { onApplicationPause(true); }
};

/// The day whose reward is due for a player who left on day `streak` of the ladder; nothing when none is.
std::optional<int> dueRewardDay(int streak, platform::DateTime left, platform::DateTime today);
