#pragma once

#include <string>

#include "engine/core/Component.h"

/// The main menu's coin chest, which fills every three hours. Its scene also needs a `RacunanjeVremena`.
class TimeReward : public Component {
public:
    static constexpr float fillSeconds = 3 * 60 * 60;
    static constexpr int coins = 100;

    static void describe(Type<TimeReward>& type);
    /// Stores the countdown and the time, so that the time spent away from the menu counts. Call it on leaving.
    static void storeOnLeaving();

    /// "Collect the reward", if the chest is ready.
    void PokupiNagradu();

    /// "The counter's time": seconds left.
    static inline float VremeBrojaca = fillSeconds;
    /// "Collect the time reward": the chest is ready.
    static inline bool PokupiTimeNagradu = false;

private:
    void onStart() override;
    void onUpdate() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override { onApplicationPause(true); }

    /// "Countdown": one frame of it.
    void Odbrojavanje();
    /// "Delay for the count": counts the coins up on the reward popup.
    void DelayZaOdbrojavanje();
    /// "Remove the coins reward" popup.
    void SkloniCoinsReward();

    void takeOffTimeAway();
    void setReady(bool ready);
    void showAmount(bool shown);
    void showLabel(const std::string& text);

    /// "Chest".
    Ref<Object> Kovceg;
};

/// What is left of a stored countdown after some time away: within 0 and the chest's whole time.
float chestSecondsLeft(float stored, int secondsAway);
/// "02:05:09".
std::string countdownLabel(float seconds);
