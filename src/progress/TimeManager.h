#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "platform/DateTime.h"

/// The date and time of the game's web server, fetched at start and on every return to the game, and counted on
/// second by second. The host is the settings file's `time_host`; without one nothing is asked and there is no date.
class TimeManager : public Component {
public:
    /// The no-date value.
    static inline const platform::DateTime noDate{42, 1, 1, 1, 1, 1};
    static constexpr float answerSeconds = 5;

    static inline platform::DateTime currentDate = noDate;

    /// Reads "day/month/year/hour/minute", with anything after the fifth item ignored; nothing for any other text.
    static std::optional<platform::DateTime> parseReply(std::string_view text);

    /// Starts the fetch.
    void GetCurrentTime();
    /// Stores the first date ever received, once.
    void CheckForDailyReward();

private:
    void onAwake() override;
    void onApplicationPause(bool paused) override;

    Routine fetch();
    Routine CountTime();
};
