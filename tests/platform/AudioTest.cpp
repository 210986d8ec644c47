/*
 * Encodes sine tones into a temporary folder and checks that they decode to the exact frame count,
 * repeat without a gap and play to their end. One helper writes every tone as mono Ogg Vorbis at
 * the shared sample rate, so a frame count divided by that rate gives the seconds expected. The
 * playback test opens the device on a null driver and has to keep updating it while it waits for a
 * voice to finish.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/AudioDevice.h"
#include "platform/Files.h"
#include "platform/OggReader.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

constexpr int sampleRate = 8000;

std::string writeTone(const std::string& path, int frames) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    for (int frame = 0; frame < frames; ++frame) {
        const float sample = 0.5f * std::sin(0.3f * static_cast<float>(frame));
        sf_writef_float(file, &sample, 1);
    }
    sf_close(file);
    return path;
}

TEST(Audio, AClipHasItsExactLengthAndLoopsSampleForSample) {
    const support::TempFolder folder;
    // 10,000 frames at 8,000 a second make 1.25 seconds.
    const std::string tone = writeTone(folder / "tone.ogg", 10'000);
    EXPECT_FLOAT_EQ(oggSeconds(tone), 1.25f);

    // Both reads ask for two and a half clips. Without looping the read stops at frame 10,000;
    // with it, frame 10,000 repeats frame 0 and the last, 24,999, repeats 4,999.
    const std::vector<float> once = OggReader(tone).read(25'000, false);
    const std::vector<float> looped = OggReader(tone).read(25'000, true);
    ASSERT_EQ(once.size(), 10'000u);
    ASSERT_EQ(looped.size(), 25'000u);
    for (std::size_t i = 0; i < looped.size(); ++i) ASSERT_EQ(looped[i], once[i % once.size()]) << i;

    writeFileAtomically(folder / "junk.ogg", "not sound");
    // Zero seconds stands for a file that cannot be decoded as well as for one that is not there.
    EXPECT_EQ(oggSeconds(folder / "junk.ogg"), 0);
    EXPECT_EQ(oggSeconds(folder / "missing.ogg"), 0);
}

TEST(Audio, VoicesEndWithTheirClipsUnlessTheyLoop) {
    ::setenv("ALSOFT_DRIVERS", "null", 1);
    // OpenAL Soft picks its driver from the environment, so the variable has to be set before the
    // device opens.
    const auto device = AudioDevice::open();
    ASSERT_TRUE(device);
    const support::TempFolder folder;
    EXPECT_EQ(device->play(folder / "missing.ogg", 1, 1, false), 0);

    // 800 frames last a tenth of a second and 160,000 last 20 seconds, one clip for each label in
    // the trace.
    for (const int frames : {sampleRate / 10, sampleRate * 20}) {
        SCOPED_TRACE(frames < sampleRate ? "kept" : "streamed");
        const std::string tone = writeTone(folder / (std::to_string(frames) + ".ogg"), frames);
        const int looping = device->play(tone, 1, 100, true);
        const int single = device->play(tone, 1, 50, false);
        EXPECT_TRUE(device->playing(single));
        // 3,000 sleeps of 10 ms allow at least 30 seconds, more than the longest clip needs, yet
        // still end the test if the voice never stops.
        for (int tries = 0; tries < 3000 && device->playing(single); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            device->update();
        }
        EXPECT_FALSE(device->playing(single));
        EXPECT_TRUE(device->playing(looping));
        device->stop(looping);
        EXPECT_FALSE(device->playing(looping));
    }
}

}  // namespace
}  // namespace platform
