/*
 * Decodes audio through libsndfile into interleaved floats, each read going on from where the last
 * one stopped.
 */
#include "platform/OggReader.h"

#include <sndfile.h>

namespace platform {

OggReader::OggReader(const std::string& path) : file(nullptr, sf_close) {
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    // A file that was cut short has no known length.
    if (!file || info.channels > 2 || info.frames == SF_COUNT_MAX) return;
    channelCount = info.channels;
    rate = info.samplerate;
    frameCount = info.frames;
}

std::vector<float> OggReader::read(std::int64_t frames, bool loop) {
    std::vector<float> samples(static_cast<std::size_t>(frames * channelCount));
    const auto readAt = [&](std::int64_t at) {
        return sf_readf_float(file.get(), samples.data() + at * channelCount, frames - at);
    };
    std::int64_t filled = readAt(0);
    // With 100 frames left of 200, asking for 250 yields 100, then 150 after the rewind.
    while (loop && filled < frames && sf_seek(file.get(), 0, SEEK_SET) == 0) {
        const std::int64_t more = readAt(filled);
        // A rewind that yields nothing would otherwise repeat for ever.
        if (more <= 0) break;
        filled += more;
    }
    // Without looping, the end of the file leaves fewer frames than asked, so the unfilled tail
    // goes.
    samples.resize(static_cast<std::size_t>(filled * channelCount));
    return samples;
}

}  // namespace platform
