#pragma once

#include <vector>

#include "autopilot/Surroundings.h"
#include "engine/core/Ref.h"

class BabunDogadjaji_new;
class MonkeyController2D;

/// Reads the scene, never changing it, and foresees how the enemies will move.
class Lookout {
public:
    /// One that does not see off screen knows only what the view shows.
    explicit Lookout(bool seesOffScreen = true) : seesOffScreen_(seesOffScreen) {}

    /// Notes where the enemies are; call it after every frame.
    void watch();
    Surroundings survey(const MonkeyController2D& hero);

private:
    struct Track {
        Ref<BabunDogadjaji_new> enemy;
        /// Where it is, and how far it moved in the last frame.
        Vec2 feet, step{0};
    };

    bool seesOffScreen_;
    std::vector<Track> tracks_;
};
