#pragma once

#include <bitset>
#include <span>

#include "autopilot/Surroundings.h"

class MonkeyController2D;

/// What the pointer is doing.
enum class Finger { Up, Down, SwipedDown };

/// A small imitation of the hero, on which the autopilot tries its plans.
struct HeroModel {
    enum class Mode { Running, InAir, OnWall, OffWall, OnLiana, OnSpring };

    /// Takes over all that can be seen of the real hero, and forgets the score.
    void observe(const MonkeyController2D& hero);
    /// Dangers that he is in already cannot strike again: he is unhurt while he blinks, and nothing hurts twice.
    void passOver(const Surroundings& around);
    bool canChangeTo(Finger next) const;
    /// One frame, the `frame`th of the plan, meeting the things of `around` that `nearby` lists.
    void step(Finger next, int frame, const Surroundings& around, std::span<const int> nearby);

    Vec2 feet{0}, velocity{0};
    Mode mode = Mode::Running;
    Finger finger = Finger::Up;
    /// -1 while a wall jump leads left.
    float facing = 1;
    /// A held jump is being boosted; a press in the air is held.
    bool boosting = false, gliding = false;
    float score = 0;

private:
    void move(const Surroundings& around);
    void ride();
    void meetWalls(Vec2 before, const Surroundings& around);
    void meetFloor(Vec2 before, const Surroundings& around);
    void meet(const Surroundings::Thing& thing, int index, int frame);
    void enter(Mode next);
    void obey(Finger next);

    float topSpeed_ = 0, wallSpeed_ = 0, takeOffSpeed_ = 0;
    bool mayJump_ = false, mayGlide_ = false, maySwoop_ = false, shielded_ = false;
    /// Since the jump, or since the liana or the spring took hold.
    int frames_ = 0;
    bool swooping_ = false;
    /// The liana's grip or the spring's foot.
    Vec2 anchor_{0};
    std::bitset<Surroundings::mostThings> used_;
};
