#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "platform/DateTime.h"

/// "Time reckoning", the quit clock: notes when the main menu is left, and how long the player stayed away.
class RacunanjeVremena : public Component {
public:
    /// Stores the present moment as the time of leaving.
    static void storeQuitTime();
    /// Nothing when it is absent or damaged.
    static std::optional<platform::DateTime> quitTime();
    /// Brings `UkupnoSekundi` up to date after a pause. Whoever needs it on resuming calls this first.
    static void resume();

    /// "Total seconds" from the quit time to the last start or resume; 0 if the clock was set back.
    static inline int UkupnoSekundi = 0;

private:
    void onAwake() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override { onApplicationPause(true); }
};
