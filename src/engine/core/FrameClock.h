#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Time.h"

/// The state behind `Time`.
struct FrameClock {
    void tick() {
        ++frame;
        gameSeconds += static_cast<double>(scale) / Time::framesPerSecond;
    }
    double realSeconds() const { return static_cast<double>(frame) / Time::framesPerSecond; }

    std::int64_t frame = 0;
    double gameSeconds = 0;
    float scale = 1;
    /// The date that was set, and the frame in which it was.
    std::optional<platform::DateTime> date;
    std::int64_t dateFrame = 0;
};
