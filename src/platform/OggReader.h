#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct sf_private_tag;

namespace platform {

/// Decodes a mono or stereo Ogg file piece by piece.
class OggReader {
public:
    explicit OggReader(const std::string& path);

    /// False for a file that is missing, empty or not sound.
    explicit operator bool() const { return frameCount > 0; }
    int channels() const { return channelCount; }
    int sampleRate() const { return rate; }
    std::int64_t frames() const { return frameCount; }
    float seconds() const { return static_cast<float>(frameCount) / static_cast<float>(rate); }

    /// The next frames, interleaved. At the end of the file there are fewer, unless `loop` goes on from its start.
    std::vector<float> read(std::int64_t frames, bool loop);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    int channelCount = 1;
    int rate = 1;
    std::int64_t frameCount = 0;
};

}  // namespace platform
