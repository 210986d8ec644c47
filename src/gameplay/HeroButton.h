#pragma once

#include "engine/input/Input.h"

/// The one button that moves a hero: the pointer, or the space bar.
namespace HeroButton {

/// A press on the screen's very first column does not count.
inline bool pointerPressed() { return input().pointerDown && input().pointer.x > 0; }
inline bool pressed() { return pointerPressed() || input().keyDown(Key::Space); }
inline bool held() { return input().pointerHeld || input().keyHeld(Key::Space); }
inline bool released() { return input().pointerUp || input().keyUp(Key::Space); }

}  // namespace HeroButton
