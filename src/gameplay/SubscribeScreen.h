#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "ui/TapTracker.h"

class OnScreenKeyboard;

/// A screen that offers the mailing list through the prefab "level/Subscribe": the player types an address, which is
/// checked and sent to the host that the settings file names. With no such host there is no offer, unless the screen
/// shows its `button` itself.
class SubscribeScreen : public Component {
public:
    /// UTF-8 text as UTF-16, low byte first, with no mark and no terminator.
    static std::string GetBytes(std::string_view text);

protected:
    void onStart() override;
    /// Whether the settings name a host for the addresses.
    static bool takesAddresses();
    /// Hides the button and opens the keyboard. The button comes back unless an address gets through.
    void subscribe();

    TapTracker taps;
    Ref<Object> button;

private:
    /// The screen's own buttons and back key, in a frame in which the keyboard is not up.
    virtual void readInput() = 0;

    void onUpdate() override;
    void takeAddress();
    Routine postToServer();

    Ref<Object> invalidMail;
    /// Empty unless it is up.
    Ref<OnScreenKeyboard> keyboard;
    std::string mail;
};
