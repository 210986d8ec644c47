#pragma once

#include <deque>
#include <random>
#include <vector>

#include "autopilot/HeroModel.h"
#include "autopilot/Skill.h"

/// The hand on the pointer: it makes each gesture decided on `Skill::lateFrames` later, and now and then holds a press
/// too short or too long.
class Hand {
public:
    explicit Hand(const Skill& skill) : skill_(skill), dice_(skill.seed) {}

    /// A gesture decided on in `frame`.
    void decide(int frame, Finger finger) { coming_.push_back({frame + skill_.lateFrames, finger}); }
    /// Lets go at once, and forgets the gestures still to come.
    void letGo() {
        coming_.clear();
        finger_ = Finger::Up;
        slip_ = Slip::None;
    }
    /// Where the pointer is in `frame`; ask for the frames in order.
    Finger at(int frame);
    /// Where it will be in each frame from `frame` until a gesture decided on then is made, if nothing slips.
    std::vector<Finger> coming(int frame) const;

private:
    /// What is wrong with the press being held.
    enum class Slip { None, TooShort, TooLong };
    struct Gesture {
        int frame;
        Finger finger;
    };

    void make(int frame, Finger finger);
    Slip slipOfPress();

    Skill skill_;
    std::deque<Gesture> coming_;
    Finger finger_ = Finger::Up;
    Slip slip_ = Slip::None;
    /// Where a press held too short is let go.
    int shortHoldEnds_ = 0;
    std::mt19937_64 dice_;
};
