#pragma once

#include <string>

namespace platform {

/// The keys the game knows. Back is Escape on a keyboard.
enum class Key { Back, Space, Enter, Backspace, Left, Right, Up, Down, Q };

enum class MouseButton { Left, Right, Middle };

/// Something the player or the desktop did to the window.
struct Event {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        Resized,
        FocusLost,
        FocusGained,
        Quit
    };

    Kind kind = Kind::Quit;
    /// 0 is the mouse (which also moves while it is up); a finger takes the lowest free number from 1.
    int pointer = 0;
    /// The mouse's button that went down or up. Only the left one moves the pointer and counts as a touch.
    MouseButton button = MouseButton::Left;
    /// Drawable pixels from the bottom left. Wheel: y is the notches away from the player. Resized: the new size.
    float x = 0;
    float y = 0;
    /// Only Backspace repeats while it is held.
    Key key = Key::Back;
    /// What was typed, in UTF-8.
    std::string text{};
};

}  // namespace platform
