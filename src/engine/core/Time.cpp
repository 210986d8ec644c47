/*
 * Reads and sets the current Runtime's frame clock; game seconds, real seconds and the optional
 * set date all live there.
 */
#include "engine/core/Time.h"

#include "engine/Runtime.h"

namespace Time {
namespace {

FrameClock& frames() { return Runtime::current().clock; }

}  // namespace

float delta() { return frames().scale * frameSeconds; }
float now() { return static_cast<float>(frames().gameSeconds); }
float real() { return static_cast<float>(frames().realSeconds()); }
std::int64_t frameCount() { return frames().frame; }
float scale() { return frames().scale; }
void setScale(float scale) { frames().scale = scale; }

platform::DateTime date() {
    const FrameClock& clock = frames();
    if (!clock.date) return platform::DateTime::now();
    // Integer division gives whole seconds: 150 frames after setDate the date has moved by 2
    // seconds.
    return clock.date->plusSeconds((clock.frame - clock.dateFrame) / framesPerSecond);
}

void setDate(platform::DateTime date) {
    frames().date = date;
    frames().dateFrame = frames().frame;
}

}  // namespace Time
