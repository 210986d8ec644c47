#pragma once

#include <vector>

#include "engine/core/Math.h"

/// What the autopilot knows of the course around the hero, and expects of the next frames.
struct Surroundings {
    /// How many frames it looks ahead.
    static constexpr int horizon = 144;
    static constexpr std::size_t mostThings = 128;
    static constexpr float floorStep = 0.25f;

    struct Thing {
        enum class Kind { Prize, Hazard, Enemy, Liana, Spring };

        Kind kind;
        /// About `place`; of an enemy, its body.
        Rect box;
        /// Where it is in each coming frame; a single entry when it stands still.
        std::vector<Vec2> path;
        /// What taking or stomping it is worth, in the game's points.
        float worth = 0;
        /// Of an enemy, about `place`: where a touch is a stomp.
        Rect head{};

        Vec2 place(int frame) const { return path[std::min<std::size_t>(frame, path.size() - 1)]; }
    };

    float floorAt(float x) const {
        return floors[std::clamp(static_cast<int>((x - left) / floorStep), 0, static_cast<int>(floors.size()) - 1)];
    }

    /// The ground's height at every `floorStep` from `left`.
    float left = 0;
    std::vector<float> floors;
    std::vector<Rect> platforms, bounceWalls;
    std::vector<Thing> things;
};
