#pragma once

#include <string>

#include "autopilot/Hand.h"
#include "autopilot/HeroModel.h"
#include "autopilot/Lookout.h"
#include "autopilot/Skill.h"

class Driver;

struct RunResult {
    bool won = false;
    int stars = 0, points = 0;
    /// On the run's clock.
    float seconds = 0;

    /// "won stars=S points=P seconds=T" or "lost seconds=T".
    std::string toString() const;
};

/// Plays the open run with the pointer alone. It reads the game's state and never writes it; see docs/autopilot.md.
class Autopilot {
public:
    explicit Autopilot(Driver& driver, Skill skill = Skill::expert())
        : driver_(driver), skill_(skill), lookout_(skill.seesOffScreen), hand_(skill) {}
    /// Lifts the finger.
    ~Autopilot();

    /// From the start tap, if that is still to come, until the result is stored or the hero dies. A run that is not
    /// over after `patience` seconds is lost.
    RunResult play(float patience = 400);
    /// Makes the start tap, if it is still to come, and plays for that long or until the hero is out of play.
    void playFor(float seconds);

private:
    void playBeat();
    void setFinger(Finger finger);
    void dismissLesson();

    Driver& driver_;
    Skill skill_;
    Lookout lookout_;
    Hand hand_;
    /// Frames played.
    int frame_ = 0;
    /// The hero as the last plan left it, which remembers what cannot be seen.
    HeroModel belief_;
    Finger finger_ = Finger::Up;
    Vec2 pointer_{0};
};

/// Opens the run scene of a level (1 to 120) the way its map would, through the loading scene.
void openLevel(Driver& driver, int number);
