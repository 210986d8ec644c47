#pragma once

class Driver;

/// Random taps, drags, keys, pauses and resumes for `seconds` of frames. A quit is ignored.
void playAtRandom(Driver& driver, float seconds);
