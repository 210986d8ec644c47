#pragma once

#include <cstdint>

#include "autopilot/Surroundings.h"

/// How well the autopilot plays: the expert sees the whole course at once and moves the moment it decides; the novice
/// plays as a child might, through the same pointer.
struct Skill {
    /// Frames from deciding on a gesture to making it.
    int lateFrames = 0;
    /// Frames that a plan looks ahead.
    int horizon = Surroundings::horizon;
    /// The share of presses held too short or too long.
    float misjudged = 0;
    /// Whether it knows what lies beyond the edges of the view.
    bool seesOffScreen = true;
    /// Seeds the misjudgements, so one seed gives one run.
    std::uint64_t seed = 1;

    static Skill expert() { return {}; }
    static Skill novice(std::uint64_t seed) {
        return {.lateFrames = 15, .horizon = 60, .misjudged = 0.1f, .seesOffScreen = false, .seed = seed};
    }
};
