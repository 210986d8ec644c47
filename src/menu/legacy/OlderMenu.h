#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

/// What the two older menus with sprite buttons share: their music and sound buttons, and their corner holders.
class OlderMenu : public Component {
public:
    /// The name of the collider at a screen point, or "".
    static std::string RaycastFunction(Vec2 screenPoint);

protected:
    /// A button with a picture for each state of its switch.
    struct SwitchButton {
        SwitchButton() = default;
        /// The button's own picture stands for on, and that of the object `offName` for off.
        SwitchButton(std::string_view name, std::string_view offName);
        void showPicture(bool on) const;

        Ref<Object> object;
        Sprite onPicture, offPicture;
    };

    /// Pins the holders to the top left, top right, bottom left and bottom right corners, at depth `z`.
    static void pinCorners(const std::array<std::string_view, 4>& holders, float z);
    /// Starts the music if it is due, and shows both switches.
    void startSound() const;
    static void switchMusic();
    static void switchSound();
    /// These menus ask the stored key, not the sound bank, before some of their clicks.
    static void playIfStoredOn(void (*sound)());

    /// "Music button" and "sound button".
    SwitchButton dugmeMuzika, dugmeSound;
};
