#pragma once

class Driver;

/// Plays the open run with the pointer for `seconds` of frames, the hero unhurt and the level without an end, and
/// prints once a minute how many objects the scene holds, the heap in use and the memory the process has resident.
void soak(Driver& driver, float seconds);
