#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/animation/ClipPlayer.h"

struct Transition;

/// A state machine over clips. A state or parameter that does not exist is an error.
class Animator : public ClipPlayer {
public:
    /// Fields: clips (a file of assets/clips), state (the first one, if not the file's), speed, realTime,
    /// applyRootMotion.
    static void describe(Type<Animator>& type);

    /// Enters `state` at its beginning. The current state, while it has not reached its end or loops, just plays on.
    void play(std::string_view state);
    void restart(std::string_view state, float normalizedTime = 0);
    const std::string& state() const;
    bool isIn(std::string_view state) const { return this->state() == state; }
    /// Lengths of the clip played so far in this state.
    float normalizedTime() const { return static_cast<float>(position_); }

    bool getBool(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    void setTrigger(std::string_view name) { setBool(name, true); }
    void resetTrigger(std::string_view name) { setBool(name, false); }

    float speed = 1;
    /// Whether the tracks marked as root motion move the object.
    bool applyRootMotion = false;
    /// Runs whatever the time scale.
    bool realTime = false;

private:
    void onClipsRead(const Element& element) override;
    void poseNow() override;
    void onEnable() override;
    void onDisable() override;
    void onAnimate() override;

    std::uint64_t parameter(std::string_view name) const;
    void enter(int state, float position, float fadeSeconds);
    void moveRoot(const Clip& clip, float from, float to);
    const Transition* dueTransition(const Clip& clip) const;

    int first_ = 0, state_ = 0;
    /// A double, since a loop may run for hours.
    double position_ = 0;
    std::uint64_t parameters_ = 0;
};
