#pragma once

#include <memory>
#include <string>

namespace platform {

/// Plays Ogg files. Short clips are decoded on first use and kept; long ones are streamed and loop without a gap.
/// Voice numbers are never reused, so calls on a voice that has ended (or on 0) do nothing.
class AudioDevice {
public:
    /// Null, with nothing printed, when the machine has no sound output.
    static std::unique_ptr<AudioDevice> open();
    ~AudioDevice();

    /// The new voice, or 0 when the file cannot be played. Volume is 0 to 1; pitch is a factor on the speed.
    int play(const std::string& oggFile, float volume, float pitch, bool loop);
    void stop(int voice);
    void setPitch(int voice, float pitch);
    void setVolume(int voice, float volume);
    /// Whether the voice has neither ended nor been stopped, as of the last `update`.
    bool playing(int voice) const;
    /// Holds every voice where it is.
    void setPaused(bool paused);
    /// Feeds the streams and frees the voices that have ended. Call it once a picture.
    void update();

private:
    struct State;
    explicit AudioDevice(std::unique_ptr<State> opened);

    std::unique_ptr<State> state;
};

/// The length of a clip, without decoding it and without a device; 0 when the file cannot be read.
float oggSeconds(const std::string& oggFile);

}  // namespace platform
