/*
 * Counts the chest down in `VremeBrojaca` and, with less than a second left, makes it collectable
 * through `setReady`. The flag `PokupiTimeNagradu` separates the two states: while it is false
 * each frame counts down, and while it is true the count rests until a collection refills it. On
 * start and on resuming, the stored countdown is reduced by `RacunanjeVremena::UkupnoSekundi`, so
 * it has to be stored before the menu is left.
 */
#include "progress/TimeReward.h"

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/text/TextMesh.h"
#include "progress/Progress.h"
#include "progress/RacunanjeVremena.h"
#include "progress/StoredKeys.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"

namespace {

/// With less than this left the label would read 00:00:00, so the chest is ready.
constexpr float lastSecond = 1;
constexpr float countUpDelay = 1.5f, popupSeconds = 1.2f;

void storeCountdown() {
    store().setFloat(StoredKeys::chestSeconds, TimeReward::VremeBrojaca);
    store().save();
}

}  // namespace

float chestSecondsLeft(float stored, int secondsAway) {
    constexpr float full = TimeReward::fillSeconds;
    const auto away = static_cast<float>(secondsAway);
    // Being away for 10799 s or more gives 0 whatever was stored. Below that, 5000 s stored and
    // 1200 s away leave 3800.
    if (away >= full - lastSecond) return 0;
    // NaN is replaced first because neither `std::min` nor `std::clamp` would remove it. The upper
    // bound also holds if `secondsAway` is negative.
    return std::clamp((std::isnan(stored) ? full : std::min(stored, full)) - away, 0.f, full);
}

std::string countdownLabel(float seconds) {
    // 7509.8 is cut to 7509; then 7509 / 3600 is 2, 125 % 60 is 5 and 7509 % 60 is 9, which gives
    // "02:05:09".
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void TimeReward::describe(Type<TimeReward>& type) {
    // `invoke` names these two by string, so the names here must match those passed below.
    type.method("DelayZaOdbrojavanje", &TimeReward::DelayZaOdbrojavanje)
        .method("SkloniCoinsReward", &TimeReward::SkloniCoinsReward);
}

void TimeReward::storeOnLeaving() {
    storeCountdown();
    RacunanjeVremena::storeQuitTime();
}

void TimeReward::onStart() {
    Kovceg = sceneObject("Kovceg");
    VremeBrojaca = fillSeconds;
    if (store().has(StoredKeys::chestSeconds)) takeOffTimeAway();
    setReady(VremeBrojaca < lastSecond);
}

void TimeReward::onUpdate() {
    if (!PokupiTimeNagradu) Odbrojavanje();
}

void TimeReward::onApplicationPause(bool paused) {
    if (!Kovceg) return;  // The stored countdown has not been read yet.
    if (paused) return storeCountdown();
    RacunanjeVremena::resume();
    takeOffTimeAway();
    if (VremeBrojaca < lastSecond) setReady(true);
}

void TimeReward::takeOffTimeAway() {
    VremeBrojaca =
        chestSecondsLeft(store().getFloat(StoredKeys::chestSeconds, fillSeconds), RacunanjeVremena::UkupnoSekundi);
}

void TimeReward::Odbrojavanje() {
    VremeBrojaca = std::max(0.f, VremeBrojaca - Time::delta());
    if (VremeBrojaca < lastSecond)
        setReady(true);
    else
        showLabel(countdownLabel(VremeBrojaca));
}

void TimeReward::setReady(bool ready) {
    PokupiTimeNagradu = ready;
    Kovceg->get<BoxCollider>().setEnabled(ready);
    Kovceg->at("Novcici").setActive(ready);
    showAmount(ready);
    // The countdown text needs no write here, as the next frame's `Odbrojavanje` sets it.
    if (!ready) return;
    showLabel(LanguageManager::Collect);
    Kovceg->get<Animator>().play("Kovceg Collect Animation");
}

void TimeReward::showAmount(bool shown) {
    Kovceg->at("Text/Coin Number").setActive(shown);
    Kovceg->at("Text/Coin").setActive(shown);
}

void TimeReward::showLabel(const std::string& text) {
    Object& label = Kovceg->at("Text/Collect");
    // The countdown calls this every frame, yet its text changes only once a second.
    if (label.get<TextMesh>().text() != text) setLabel(label, text, Fit::Off);
}

void TimeReward::PokupiNagradu() {
    if (!PokupiTimeNagradu) return;
    VremeBrojaca = fillSeconds;
    // Cleared before the coins are paid, so a second tap stops at the guard above.
    setReady(false);
    Progress::addCoins(coins);
    Progress::markChanged();
    invoke("DelayZaOdbrojavanje", countUpDelay);
}

void TimeReward::DelayZaOdbrojavanje() {
    start(StagesParser::moneyCounter(coins, sceneObject("CoinsReward/Coins Number").get<TextMesh>()));
    // The popup leaves 1.2 s after the count begins, which is 2.7 s after the tap.
    invoke("SkloniCoinsReward", popupSeconds);
}

void TimeReward::SkloniCoinsReward() { sceneObject("CoinsReward").get<Animation>().play("CoinsRewardOdlazak"); }
