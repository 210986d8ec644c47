#pragma once

#include <deque>
#include <vector>

#include "engine/input/Input.h"

/// Turns the window's events into one InputState a frame.
class InputQueue {
public:
    /// `position` is the event's place on the scene's screen.
    void push(platform::Event event, Vec2 position);
    /// Lets go of every pointer and key, whose real releases will not be seen.
    void releaseAll();
    void beginFrame(Vec2 screenSize);

    /// What `viewer` sees; null is the game.
    const InputState& stateFor(const InputCapture* viewer) const;

    std::vector<const InputCapture*> captures;
    bool textEntry = false;

private:
    /// False when the event must wait for the next frame.
    bool apply(const platform::Event& event);
    bool applyPointer(const platform::Event& event);
    /// The mouse's buttons, after the pointer has taken the event.
    bool applyButton(const platform::Event& event);
    void continuePinch(Vec2 screenSize);

    std::deque<platform::Event> events_;
    InputState state_, idle_;
    const InputCapture* viewer_ = nullptr;
    int primaryTouch_ = 0;
    /// Wheel notches that the two made-up fingers have yet to travel.
    float notches_ = 0;
};
