/*
 * Plays Ogg files through OpenAL as numbered voices. `open` builds a State with the device and its
 * context, and `play` has `addVoice` either reuse a decoded clip or attach a reader that streams a
 * long file. The State owns the clips' buffers, which voices of the same file share, while a
 * streaming voice owns its own. `update` has to run regularly, since it refills the streams and
 * drops the voices that ended. The other calls on a voice look up its number in the same map.
 */
#include "platform/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "platform/OggReader.h"

namespace platform {
namespace {

// A file of exactly 8 seconds is still kept. In stereo at 44100 Hz that is 8 * 44100 * 2 floats,
// about 2.8 MB.
constexpr float longestKeptSeconds = 8;
/// A stream is three seconds ahead, enough to play through a slow scene load, in pieces that decode within a frame.
constexpr int streamBufferCount = 24;
// At 44100 Hz a piece lasts 5512 / 44100, about 0.125 seconds, and 24 of them make the three
// seconds.
constexpr int streamBufferFrames = 5512;
// OpenAL takes only a pitch above zero, so a request for 0 becomes 0.01.
constexpr float lowestPitch = 0.01f;

/// Silences standard error while it lives: the sound libraries complain at length about each output they lack.
class Hush {
public:
    // The redirection holds for the whole process, so what other threads print meanwhile is lost
    // too.
    Hush() {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0) ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }

    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

    ~Hush() {
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
    }

private:
    // Initialised before the constructor's body runs, so it still refers to the real standard
    // error.
    int saved = ::dup(STDERR_FILENO);
};

/// False when the reader has nothing left.
bool fill(ALuint buffer, OggReader& reader, std::int64_t frames, bool loop) {
    const std::vector<float> samples = reader.read(frames, loop);
    if (samples.empty()) return false;
    // The size is in bytes, and OpenAL copies the samples, so the vector may go when this returns.
    alBufferData(buffer, reader.channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(float)), reader.sampleRate());
    return true;
}

/// One sound being played.
class Voice {
public:
    Voice(ALuint clip, bool loop) {
        alGenSources(1, &source);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(clip));
        alSourcei(source, AL_LOOPING, loop);
    }

    // Looping is left to the reader: with AL_LOOPING set, the source would not mark its queued
    // buffers as processed, and there would be none to refill.
    Voice(OggReader reader, bool loop) : stream(std::move(reader)), loopStream(loop) {
        alGenSources(1, &source);
        alGenBuffers(streamBufferCount, buffers.data());
        for (const ALuint buffer : buffers) enqueue(buffer);
    }

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    ~Voice() {
        // The source goes first, since OpenAL refuses to delete a buffer that a source still uses.
        alDeleteSources(1, &source);
        if (stream) alDeleteBuffers(streamBufferCount, buffers.data());
    }

    void start() const { alSourcePlay(source); }
    void set(ALenum property, float value) const { alSourcef(source, property, value); }

    /// False once the sound is over.
    bool update() {
        // Asked first: were the source to stop while it is being fed, starting it again would repeat played buffers.
        const bool running = get(AL_SOURCE_STATE) == AL_PLAYING;
        if (!stream) return running;
        for (int played = get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            enqueue(buffer);
        }
        // A reader at its end puts no buffer back, so the queue shrinks to nothing and the voice
        // ends.
        if (get(AL_BUFFERS_QUEUED) == 0) return false;
        // Buffers are waiting but the source has stopped: it ran dry before it was fed.
        if (!running) start();
        return true;
    }

private:
    int get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(source, property, &value);
        return value;
    }

    void enqueue(ALuint buffer) {
        if (fill(buffer, *stream, streamBufferFrames, loopStream)) alSourceQueueBuffers(source, 1, &buffer);
    }

    ALuint source = 0;
    std::optional<OggReader> stream;
    bool loopStream = false;
    std::array<ALuint, streamBufferCount> buffers{};
};

}  // namespace

struct AudioDevice::State {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = nullptr;
    std::map<std::string, ALuint> clips;
    std::map<int, Voice> voices;
    int lastVoice = 0;

    State() {
        // The clips are mixed already, and should not be placed around a listener's head.
        constexpr std::array<ALCint, 3> attributes = {ALC_HRTF_SOFT, ALC_FALSE, 0};
        if (device) context = alcCreateContext(device, attributes.data());
        if (context) alcMakeContextCurrent(context);
    }

    State(const State&) = delete;
    State& operator=(const State&) = delete;

    ~State() {
        // Voices go before the clips they play, and both go while the context is still there for
        // the OpenAL calls.
        voices.clear();
        for (const auto& [file, buffer] : clips) alDeleteBuffers(1, &buffer);
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // The voice is built in place, as it cannot be copied. The pointer holds until that voice is
    // erased, since a map does not move its entries.
    Voice* addVoice(const std::string& file, bool loop) {
        if (!clips.contains(file)) {
            OggReader reader(file);
            if (!reader) return nullptr;
            if (reader.seconds() > longestKeptSeconds) {
                return &voices.try_emplace(++lastVoice, std::move(reader), loop).first->second;
            }
            alGenBuffers(1, &clips[file]);
            fill(clips[file], reader, reader.frames(), false);
        }
        return &voices.try_emplace(++lastVoice, clips[file], loop).first->second;
    }

    void set(int voice, ALenum property, float value) {
        if (const auto entry = voices.find(voice); entry != voices.end()) entry->second.set(property, value);
    }
};

std::unique_ptr<AudioDevice> AudioDevice::open() {
    // Declared before the state, so it outlives it: when opening fails, closing the device is
    // silent as well.
    const Hush hush;
    auto state = std::make_unique<State>();
    if (!state->context) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

AudioDevice::AudioDevice(std::unique_ptr<State> opened) : state(std::move(opened)) {}

AudioDevice::~AudioDevice() = default;

int AudioDevice::play(const std::string& oggFile, float volume, float pitch, bool loop) {
    const Voice* voice = state->addVoice(oggFile, loop);
    if (!voice) return 0;
    // Set before the start, so that nothing is heard at the default loudness or speed.
    setVolume(state->lastVoice, volume);
    setPitch(state->lastVoice, pitch);
    voice->start();
    return state->lastVoice;
}

void AudioDevice::stop(int voice) { state->voices.erase(voice); }

void AudioDevice::setPitch(int voice, float pitch) { state->set(voice, AL_PITCH, std::max(pitch, lowestPitch)); }

void AudioDevice::setVolume(int voice, float volume) { state->set(voice, AL_GAIN, std::clamp(volume, 0.0f, 1.0f)); }

bool AudioDevice::playing(int voice) const { return state->voices.contains(voice); }

void AudioDevice::setPaused(bool paused) {
    if (paused) {
        alcDevicePauseSOFT(state->device);
    } else {
        alcDeviceResumeSOFT(state->device);
    }
}

void AudioDevice::update() {
    auto& voices = state->voices;
    for (auto entry = voices.begin(); entry != voices.end();) {
        entry = entry->second.update() ? std::next(entry) : voices.erase(entry);
    }
}

float oggSeconds(const std::string& oggFile) { return OggReader(oggFile).seconds(); }

}  // namespace platform
