#pragma once

#include "autopilot/HeroModel.h"

/// The pointer changes only between beats, so at most ten times a second.
constexpr int framesPerBeat = 6;

/// Tries out the ways to play the next seconds, and gives the hero after the first beat of the best one.
HeroModel planNextBeat(const HeroModel& now, const Surroundings& around);
