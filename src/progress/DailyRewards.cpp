/*
 * Decides at start whether a daily reward is due, by comparing the stored quit time with the
 * current date, then stores the streak day and plays the panel's animations. Pausing or quitting
 * stores the time that the next start compares with.
 */
#include "progress/DailyRewards.h"

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "progress/RacunanjeVremena.h"
#include "progress/StoredKeys.h"
#include "progress/StoredNumbers.h"

std::optional<int> dueRewardDay(int streak, platform::DateTime left, platform::DateTime today) {
    // The ladder wraps around: a streak of 0 gives day 1, 5 gives day 6, and 6 % 6 + 1 is day 1
    // again.
    if (today.dayNumber() == left.dayNumber() + 1) return streak % DailyRewards::lastDay + 1;
    // The same day, or a clock set back without leaving the month, costs nothing and earns nothing.
    if (today.year() <= left.year() && today.month() == left.month() && today.day() <= left.day()) return std::nullopt;
    return 1;
}

std::string DailyRewards::cardName(int day) {
    return day >= lastDay ? "Day 6 - Magic Box" : fmt::format("Day {}", day);
}

void DailyRewards::onStart() {
    LevelReward = store().has(StoredKeys::quitTime) ? storedNumber(StoredKeys::streakDay, 0, lastDay) : 0;
    const auto now = Time::date();
    // Without a quit time the current date stands in for it, which counts as the same day, so
    // nothing is due.
    const std::optional<int> due = dueRewardDay(LevelReward, RacunanjeVremena::quitTime().value_or(now), now);
    LevelReward = due.value_or(LevelReward);
    store().setInt(StoredKeys::streakDay, LevelReward);
    store().save();
    if (!due) return;
    sceneObject("DailyReward").get<Animation>().play("DailyDolazak");
    PrikaziDailyReward(LevelReward);
}

void DailyRewards::PrikaziDailyReward(int n) {
    sceneObject("SpotLight").get<Animation>().play(fmt::format("DailyReward{}", n));
    const Object& card = sceneObject(cardName(n)).child(0);
    card.get<Animator>().play("CollectDailyRewardTab");
    card.get<ParticleSystem>("DailyRewardParticlesIdle").play();
}

void DailyRewards::onApplicationPause(bool paused) {
    if (paused) RacunanjeVremena::storeQuitTime();
}
