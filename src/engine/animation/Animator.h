#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

/// A state machine over clips. A state or parameter that does not exist is an error.
class Animator : public Component {
public:
    /// Fields: clips (a file of assets/clips), state (the first one, if not the file's), speed, realTime.
    static void describe(Type<Animator>& type);

    /// Enters `state` at its beginning. The current state, while it has not reached its end or loops, just plays on.
    void play(std::string_view state);
    void restart(std::string_view state, float normalizedTime = 0);
    const std::string& state() const;
    bool isIn(std::string_view state) const { return this->state() == state; }
    /// Lengths of the clip played so far in this state.
    float normalizedTime() const;

    bool getBool(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    void setTrigger(std::string_view name);

    float speed = 1;
    /// Whether the tracks marked as root motion move the object.
    bool applyRootMotion = false;
};
