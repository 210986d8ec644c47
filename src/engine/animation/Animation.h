#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"

/// The simple clip player: one clip at a time, in game time. A clip that does not exist is an error.
class Animation : public ClipPlayer {
public:
    /// Fields: clips (a file of assets/clips), clip (the default one), playOnStart (and on every activation).
    static void describe(Type<Animation>& type);

    struct ClipState {
        float time = 0, speed = 1, length = 0;
        bool loop = false;
    };

    /// Plays `clip`, or the default one, unless it is playing: from its beginning (its end, at a negative speed), or
    /// from a time written since it last played.
    void play(std::string_view clip = {});
    /// Leaves the pose as it is.
    void stop();
    void rewind();
    bool isPlaying(std::string_view clip = {}) const;
    /// Time and speed may be written.
    ClipState& state(std::string_view clip);
    /// Applies the pose of the current clip at its time now.
    void sample();

private:
    void onClipsRead(const Element& element) override;
    void poseNow() override;
    void onEnable() override;
    void onDisable() override;
    void onAnimate() override;

    std::vector<ClipState> states_;
    int default_ = 0, current_ = 0;
    bool playOnStart_ = false, playing_ = false;
};
