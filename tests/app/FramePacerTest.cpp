/*
 * Drives FramePacer with made-up times instead of a real clock, so that ten seconds of frames and
 * a five-second stall take no waiting.
 */
#include "app/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using Clock = FramePacer::Clock;

TEST(FramePacerTest, TenSecondsAreSixHundredFramesOnAnyDisplay) {
    for (const int hertz : {30, 50, 60, 75, 120, 144, 1000}) {
        const auto refresh = std::chrono::nanoseconds(std::chrono::seconds(1)) / hertz;
        Clock::time_point now;
        FramePacer pacer(now);
        int frames = 0;
        while (now.time_since_epoch() < std::chrono::seconds(10)) {
            now = std::max(now, pacer.wakeAt());
            frames += pacer.framesAt(now);
            // Goes on to the next refresh: at 50 Hz, 33 ms becomes 40 ms. A time already on a
            // refresh moves a whole one, so the loop always advances.
            now += refresh - now.time_since_epoch() % refresh;
        }
        EXPECT_NEAR(frames, 600, 2) << hertz;
    }
}

TEST(FramePacerTest, ALongStallIsNotMadeUpFor) {
    FramePacer pacer({});
    const Clock::time_point later(std::chrono::seconds(5));
    EXPECT_LE(pacer.framesAt(later), 4);
    EXPECT_EQ(pacer.framesAt(pacer.wakeAt()), 1);
}

}  // namespace
