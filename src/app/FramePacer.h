#pragma once

#include <chrono>

/// Keeps the game at 60 frames a second, whatever the display's rate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point now) : due_(now) {}

    /// The earliest moment for the next picture.
    Clock::time_point wakeAt() const;
    /// How many frames to run for a picture begun at `now`: one, or more when the machine has fallen behind.
    int framesAt(Clock::time_point now);

private:
    Clock::time_point due_;
};
