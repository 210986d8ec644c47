#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A reading of the local calendar and clock, to the second. It knows no time zone: every day has 24 hours.
class DateTime {
public:
    /// The epoch, 1970-01-01 00:00:00.
    DateTime() = default;
    /// For fields known to be right; outside input goes through `fromFields`.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Nothing unless the fields name a real moment of the years 1 to 9999.
    static std::optional<DateTime> fromFields(int year, int month, int day, int hour = 0, int minute = 0,
                                              int second = 0);
    /// Reads what `toString` or `toDateString` wrote.
    static std::optional<DateTime> parse(std::string_view text);
    /// The machine's clock. The game asks the engine instead, whose clock a test can set.
    static DateTime now();

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;

    /// Days since the epoch: consecutive calendar days differ by one.
    int dayNumber() const;
    DateTime plusSeconds(std::int64_t amount) const;
    /// Negative when `earlier` is in fact later.
    std::int64_t secondsSince(DateTime earlier) const { return seconds - earlier.seconds; }

    /// "2016-05-14 09:30:00", whatever the system's locale.
    std::string toString() const;
    /// "2016-05-14".
    std::string toDateString() const;

    auto operator<=>(const DateTime&) const = default;

private:
    int secondOfDay() const;

    std::int64_t seconds = 0;
};

}  // namespace platform
