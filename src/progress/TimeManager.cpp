/*
 * Awakening and each return from a pause start a fetch, which replaces `currentDate` with the
 * parsed reply or with `noDate`; only a parsed reply starts the per-second count. Going into a
 * pause stops that count and stores the date. The two routines run under the names "fetch" and
 * "CountTime", through which a restart first ends the previous run.
 */
#include "progress/TimeManager.h"

#include "engine/Engine.h"
#include "platform/Http.h"
#include "progress/Download.h"

namespace {

constexpr const char* timePath = "/content/Plinthwise/index.php";

/// Where the date is asked; empty when the settings name no host.
std::string timeUrl() { return Download::addressOn("time_host", timePath); }

void storeDate(const platform::DateTime& date, std::string_view suffix) {
    store().setInt(fmt::format("minutes{}", suffix), date.minute());
    store().setInt(fmt::format("hours{}", suffix), date.hour());
    store().setInt(fmt::format("year{}", suffix), date.year());
    store().setInt(fmt::format("day{}", suffix), date.day());
    store().setInt(fmt::format("month{}", suffix), date.month());
}

}  // namespace

std::optional<platform::DateTime> TimeManager::parseReply(std::string_view text) {
    const std::vector<std::string> items = split(trim(text), '/');
    if (items.size() < 5) return {};
    int parts[5];
    for (int i = 0; i < 5; ++i) {
        const auto number = parseInt(trim(items[i]));
        if (!number) return {};
        parts[i] = static_cast<int>(*number);
    }
    // The reply leads with the day, while `fromFields` is given the year first: "7/3/2031/14/5" is
    // passed as 2031, 3, 7, 14, 5.
    return platform::DateTime::fromFields(parts[2], parts[1], parts[0], parts[3], parts[4]);
}

void TimeManager::onAwake() {
    object().setName("TimeManager");
    object().keepAcrossScenes();
    GetCurrentTime();
}

void TimeManager::GetCurrentTime() {
    stop("fetch");
    start(fetch(), "fetch");
}

// Whichever comes first decides: the answer, or the five-second mark.
Routine TimeManager::fetch() {
    const std::string url = timeUrl();
    std::shared_ptr<const platform::HttpReply> reply;
    if (!url.empty()) reply = http().send({.url = url, .timeoutSeconds = answerSeconds});
    const float deadline = Time::real() + answerSeconds;
    while (reply && !reply->done && Time::real() < deadline) co_await nextFrame();

    const auto date = reply && reply->done && reply->error.empty() ? parseReply(reply->body) : std::nullopt;
    // The old count must end before the date is replaced; otherwise it would go on adding seconds
    // to `noDate` after a failed fetch.
    stop("CountTime");
    currentDate = date.value_or(noDate);
    if (!date) co_return;
    start(CountTime(), "CountTime");
    CheckForDailyReward();
}

Routine TimeManager::CountTime() {
    while (true) {
        currentDate = currentDate.plusSeconds(1);
        // Real time keeps the clock running while the game's time scale is 0.
        co_await waitRealTime(1);
        co_await nextFrame();
    }
}

void TimeManager::CheckForDailyReward() {
    // The year alone tells a date from `noDate`, and the stored flag keeps a later date from
    // overwriting the first.
    if (currentDate.year() == noDate.year() || store().has("scheduledNotification")) return;
    store().setInt("scheduledNotification", 1);
    storeDate(currentDate, "sNotification");
    store().save();
}

void TimeManager::onApplicationPause(bool paused) {
    if (!paused) return GetCurrentTime();
    stop("CountTime");
    if (currentDate.year() == noDate.year()) return;
    storeDate(currentDate, "");
    store().save();
}
