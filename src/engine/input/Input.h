#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "platform/Event.h"

using platform::Key;
using platform::MouseButton;

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int id = 0;
    Phase phase = Phase::Began;
    Vec2 position{0}, delta{0};
};

/// Pointer and keys in this frame. The mouse counts as a touch while its button is down, the first touch drives the
/// pointer, and the wheel arrives as a two-finger pinch. A press and its release never fall in one frame.
struct InputState {
    /// Pixels from the bottom left of the screen.
    Vec2 pointer{0};
    /// Went down in this frame; is down; came up in this frame.
    bool pointerDown = false, pointerHeld = false, pointerUp = false;
    std::vector<Touch> touches;
    /// The notches by which the wheel was turned away from the player.
    float wheel = 0;
    /// Text typed in this frame while text entry is on.
    std::string typed;
    /// Where the mouse is, which the pointer follows only while no finger is down.
    Vec2 mouse{0};

    bool keyDown(Key key) const { return keysDown & bit(key); }
    bool keyHeld(Key key) const { return keysHeld & bit(key); }
    bool keyUp(Key key) const { return keysUp & bit(key); }

    /// The mouse's buttons, as the keys.
    bool mouseDown(MouseButton button) const { return buttonsDown & bit(button); }
    bool mouseHeld(MouseButton button) const { return buttonsHeld & bit(button); }
    bool mouseUp(MouseButton button) const { return buttonsUp & bit(button); }

    static std::uint32_t bit(Key key) { return 1u << static_cast<int>(key); }
    static std::uint32_t bit(MouseButton button) { return 1u << static_cast<int>(button); }
    std::uint32_t keysDown = 0, keysHeld = 0, keysUp = 0;
    std::uint32_t buttonsDown = 0, buttonsHeld = 0, buttonsUp = 0;
};

const InputState& input();

/// Held by a dialog that lies over the game: while one exists `input()` is idle, and only the newest sees the player.
class InputCapture {
public:
    InputCapture();
    ~InputCapture();
    InputCapture(const InputCapture&) = delete;
    InputCapture& operator=(const InputCapture&) = delete;

    const InputState& state() const;
};
