/*
 * Keeps a moment as one signed count of seconds from the start of 1970 and works out each calendar
 * or clock field from it on demand. Text goes from `parse` through the range checks of
 * `fromFields` to the constructor, which checks nothing itself. The way back splits the count into
 * `dayNumber` and `secondOfDay`, on which the getters and so `toString` build.
 */
#include "platform/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr int secondsPerMinute = 60;
constexpr int secondsPerHour = 3600;
constexpr std::int64_t secondsPerDay = 86400;

chrono::year_month_day calendarDate(int dayNumber) { return chrono::sys_days(chrono::days(dayNumber)); }

/// Whether `text` is `pattern` with a digit in place of each '0'.
bool fits(std::string_view text, std::string_view pattern) {
    // The lengths must match too, so "2016-5-14" fits neither pattern that `parse` tries.
    return std::ranges::equal(text, pattern,
                              [](char c, char slot) { return slot == '0' ? c >= '0' && c <= '9' : c == slot; });
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    const int time = hour * secondsPerHour + minute * secondsPerMinute + second;
    // 1970-01-02 00:01:00 is day 1 and 60 seconds, so it is stored as 1 * 86400 + 60 = 86460.
    seconds = date.time_since_epoch().count() * secondsPerDay + time;
}

std::optional<DateTime> DateTime::fromFields(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int lowest, int highest) { return value >= lowest && value <= highest; };
    // The plain ranges come first because the chrono types hold less than an int; `ok` then
    // refuses days that the month lacks, such as 2023-02-29.
    const bool realDate =
        within(year, 1, 9999) && within(month, 1, 12) && within(day, 1, 31) && (chrono::year(year) / month / day).ok();
    if (!realDate || !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    if (!fits(text, "0000-00-00 00:00:00") && !fits(text, "0000-00-00")) return std::nullopt;
    const auto numberAt = [text](std::size_t start) {
        int number = 0;
        // In a date alone (10 characters) the clock fields at 11, 14 and 17 lie past the end and
        // stay 0, which gives midnight.
        if (start < text.size()) std::from_chars(text.begin() + start, text.end(), number);
        return number;
    };
    return fromFields(numberAt(0), numberAt(5), numberAt(8), numberAt(11), numberAt(14), numberAt(17));
}

DateTime DateTime::now() {
    const std::time_t instant = std::time(nullptr);
    std::tm local{};
    localtime_r(&instant, &local);
    // `tm_gmtoff` is how far local time is ahead of UTC, so the sum reads as the local wall clock.
    return DateTime().plusSeconds(instant + local.tm_gmtoff);
}

int DateTime::year() const { return static_cast<int>(calendarDate(dayNumber()).year()); }

int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(calendarDate(dayNumber()).month())); }

int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(calendarDate(dayNumber()).day())); }

int DateTime::hour() const { return secondOfDay() / secondsPerHour; }

int DateTime::minute() const { return secondOfDay() % secondsPerHour / secondsPerMinute; }

int DateTime::second() const { return secondOfDay() % secondsPerMinute; }

int DateTime::dayNumber() const {
    // Rounds down, not towards zero: -1 second is day -1, which leaves `secondOfDay` 86399, or
    // 23:59:59 on 1969-12-31.
    return static_cast<int>(chrono::floor<chrono::days>(chrono::seconds(seconds)).count());
}

int DateTime::secondOfDay() const { return static_cast<int>(seconds - dayNumber() * secondsPerDay); }

DateTime DateTime::plusSeconds(std::int64_t amount) const {
    DateTime later = *this;
    later.seconds += amount;
    return later;
}

std::string DateTime::toString() const {
    return fmt::format("{} {:02}:{:02}:{:02}", toDateString(), hour(), minute(), second());
}

std::string DateTime::toDateString() const { return fmt::format("{:04}-{:02}-{:02}", year(), month(), day()); }

}  // namespace platform
