#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

/// The simple clip player: one clip at a time, in game time. A clip that does not exist is an error.
class Animation : public Component {
public:
    /// Fields: clips (a file of assets/clips), clip (the default one), playOnStart.
    static void describe(Type<Animation>& type);

    struct ClipState {
        float time = 0, speed = 1, length = 0;
        bool loop = false;
    };

    /// Plays `clip`, or the default one, from its beginning unless it is playing.
    void play(std::string_view clip = {});
    void stop();
    void rewind();
    bool isPlaying(std::string_view clip = {}) const;
    /// Time and speed may be written.
    ClipState& state(std::string_view clip);
    /// Applies the pose of the current clip at its time now.
    void sample();
};
