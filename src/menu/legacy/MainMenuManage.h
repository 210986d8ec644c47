#pragma once

#include "menu/legacy/OlderMenu.h"
#include "ui/TapTracker.h"

/// An older main menu with four docks of buttons. A press on any button lets the release act on any other.
class MainMenuManage : public OlderMenu {
public:
    static void describe(Type<MainMenuManage>& type);

    /// "Open the next level": the scene "Worlds", for a scene that binds it.
    Routine otvoriSledeciNivo();

private:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

    void release(const std::string& name);
    static void showSwitch(const SwitchButton& button, bool on);
    static void play();

    TapTracker taps_{{.scaled = {"PlayMain", "PlayMainFly", "ButtonFreeCoins", "ButtonShop", "ButtonExit"}}};
};
