/*
 * Measures the absence from the stored quit time, at the start and again on each resume. A pause
 * or a quit stores the moment and sets a flag to 1, and `resume` leaves the last count alone
 * without that flag.
 */
#include "progress/RacunanjeVremena.h"

#include <algorithm>

#include "engine/Engine.h"
#include "progress/StoredKeys.h"
#include "progress/StoredNumbers.h"

namespace {

int secondsAway() {
    const auto left = RacunanjeVremena::quitTime();
    // Clamped before the cast, so a long absence cannot overflow. Leaving at 10:00 and returning
    // at 10:05 gives 300.
    return left ? static_cast<int>(std::clamp<std::int64_t>(Time::date().secondsSince(*left), 0, anyAmount)) : 0;
}

}  // namespace

void RacunanjeVremena::storeQuitTime() {
    store().setString(StoredKeys::quitTime, Time::date().toString());
    store().save();
}

std::optional<platform::DateTime> RacunanjeVremena::quitTime() {
    return platform::DateTime::parse(store().getString(StoredKeys::quitTime));
}

void RacunanjeVremena::resume() {
    if (store().getInt(StoredKeys::quitTimeIsSet) == 1) UkupnoSekundi = secondsAway();
}

void RacunanjeVremena::onAwake() {
    UkupnoSekundi = secondsAway();
    // Only a first start goes on from here, to store a time for later starts to measure from.
    if (store().has(StoredKeys::quitTime)) return;
    store().setInt(StoredKeys::quitTimeIsSet, 0);
    storeQuitTime();
}

void RacunanjeVremena::onApplicationPause(bool paused) {
    if (!paused) return resume();
    store().setInt(StoredKeys::quitTimeIsSet, 1);
    storeQuitTime();
}
