#pragma once

#include <string>

#include "engine/core/Component.h"

/// Plays one clip of assets/audio. The playing flag follows the frames, so it is the same with and without a device.
class AudioSource : public Component {
public:
    /// Fields: clip, volume, pitch, loop, playOnStart.
    static void describe(Type<AudioSource>& type);

    /// From the beginning, also when it is playing.
    void play();
    void stop();
    bool isPlaying() const;

    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    float volume() const { return volume_; }
    void setVolume(float volume);

private:
    void onStart() override;
    void onDisable() override { stop(); }
    void setClip(const std::string& clip);

    std::string file_;
    float volume_ = 1, pitch_ = 1;
    bool loop_ = false, playOnStart_ = false;
    float seconds_ = 0, endsAt_ = 0;
    int voice_ = 0;
};
