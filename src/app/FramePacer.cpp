#include "app/FramePacer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace {

constexpr auto frameLength = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::framesPerSecond;
/// Beyond this the game slows down rather than leaps.
constexpr long mostFramesAPicture = 4;

}  // namespace

// Waking half a frame early leaves the pace to a 60 Hz display, whose jitter then neither drops nor doubles a frame.
FramePacer::Clock::time_point FramePacer::wakeAt() const { return due_ - frameLength / 2; }

int FramePacer::framesAt(Clock::time_point now) {
    const long frames = 1 + std::max<long>((now - due_) / frameLength, 0);
    if (frames > mostFramesAPicture) {
        due_ = now + frameLength;
        return mostFramesAPicture;
    }
    due_ += frames * frameLength;
    return static_cast<int>(frames);
}
