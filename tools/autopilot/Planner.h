#pragma once

#include <span>

#include "autopilot/HeroModel.h"

/// The pointer changes only between beats, so at most ten times a second.
constexpr int framesPerBeat = 6;

/// Tries out the ways to play the `horizon` frames from `firstFrame` on, and gives the hero after the first beat of the
/// best one.
HeroModel planNextBeat(const HeroModel& now, const Surroundings& around, int horizon = Surroundings::horizon,
                       int firstFrame = 0);
/// Plays the pointer of `fingers`, one a frame from `firstFrame` on: where gestures already on their way lead the hero.
HeroModel foresee(HeroModel hero, std::span<const Finger> fingers, const Surroundings& around, int firstFrame = 0);
