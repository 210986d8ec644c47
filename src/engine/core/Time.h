#pragma once

#include <cstdint>

#include "platform/DateTime.h"

/// One frame is 1/60 s with one physics step in it, on any display.
namespace Time {

constexpr int framesPerSecond = 60;
constexpr float frameSeconds = 1.f / framesPerSecond;

/// Game time of this frame, and since the start.
float delta();
float now();
/// Seconds of frames since the start, whatever the time scale.
float real();
std::int64_t frameCount();

/// Outlives scene loads. At 0 there are no physics steps and no game-time waits end, but per-frame hooks run.
float scale();
void setScale(float scale);

/// The local date and time: the system's, until `setDate` makes it run with the frames from a given moment.
platform::DateTime date();
void setDate(platform::DateTime date);

}  // namespace Time
