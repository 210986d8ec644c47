/*
 * Plays a run through the driver's pointer, in beats of a few frames. `play` loops through
 * `playFor` and `playBeat`: each beat reads the hero, surveys what is around him, plans, and hands
 * the chosen gesture to the hand, which says where the finger is in each frame. `setFinger` alone
 * turns that into presses, moves and releases during a beat. `frame_` numbers the frames for both
 * the plan and the hand, so it must advance with the driver's steps. `openLevel` stands apart and
 * brings up the run that is to be played.
 */
#include "autopilot/Autopilot.h"

#include "autopilot/Planner.h"
#include "driver/Driver.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "gameplay/Manage.h"
#include "gameplay/MonkeyController2D.h"
#include "progress/Progress.h"
#include "ui/SceneIndex.h"

namespace {

using State = MonkeyController2D::State;

constexpr int lessonCount = 3;
constexpr float swipeOfScreenHeight = 0.15f;

/// Somewhere in the right half that no button or card covers.
Vec2 freePoint() {
    // Places are shares of the screen, tried in this order. If all four are covered, the first is
    // pressed regardless.
    constexpr Vec2 places[] = {{0.8f, 0.6f}, {0.55f, 0.7f}, {0.95f, 0.4f}, {0.55f, 0.3f}};
    for (const Vec2 place : places)
        if (!Camera::pickTopmost(place * Screen::size())) return place * Screen::size();
    return places[0] * Screen::size();
}

/// The win screen's buttons come to life once the result is stored.
bool resultIsStored() {
    const Object* button = findObject("Button Mapa_Win");
    return button && button->get<BoxCollider>().enabled();
}

// Looked up on each call, so no reference outlives its scene.
MonkeyController2D& hero() {
    const Ref<MonkeyController2D> found = MonkeyController2D::Instance();
    if (!found) throw Error(fmt::format("scene \"{}\" is not a run", Scenes::name()));
    return *found;
}

}  // namespace

Autopilot::~Autopilot() { setFinger(Finger::Up); }

std::string RunResult::toString() const {
    return won ? fmt::format("won stars={} points={} seconds={:.1f}", stars, points, seconds)
               : fmt::format("lost seconds={:.1f}", seconds);
}

RunResult Autopilot::play(float patience) {
    playFor(patience);
    // Both calls are needed: this one drops the gestures still queued, and the next lifts the
    // driver's pointer.
    hand_.letGo();
    setFinger(Finger::Up);
    // Targets met as the hero falls still win him the level, up to the moment that the fall offers a continue.
    if (hero().state == State::wasted) {
        driver_.runUntil([&] {
            return hero().state == State::completed || driver_.reach("Button Cancel") ||
                   driver_.reach("Button Restart_Failed");
        });
    }
    const bool won = hero().state == State::completed;
    // Only a win waits for its result to be stored; the figures below are read after that.
    if (won && !driver_.runUntil(resultIsStored)) throw Error("the finish did not lead to a stored result");
    const Manage& manage = *Manage::Instance();
    return {won, manage.starsGained, manage.pointsForDisplay, manage.aktivnoVreme};
}

void Autopilot::playFor(float seconds) {
    if (hero().state == State::idle && findObject("GO screen")) driver_.tap("GO screen");
    // Measured on real time, because the game's clock stands still while a lesson pauses the run.
    for (const float end = Time::real() + seconds; Time::real() < end && !hero().isOutOfPlay();) {
        if (Time::scale() == 0) dismissLesson();
        playBeat();
    }
}

void Autopilot::playBeat() {
    if (hero().state != State::idle) {
        // `observe` leaves the finger alone, so it is set from what was really sent to the driver.
        belief_.observe(hero());
        belief_.finger = finger_;
        const Surroundings around = lookout_.survey(hero());
        if (skill_.lateFrames == 0) {
            // Without delay the gesture already applies to the first frame below, so the planned
            // model is also the belief for the next beat.
            belief_ = planNextBeat(belief_, around, skill_.horizon);
            hand_.decide(frame_, belief_.finger);
        } else {
            // What it decides now comes too late to change the next frames: it plans from where the gestures already
            // on their way will have taken the hero.
            const std::vector<Finger> fingers = hand_.coming(frame_);
            const HeroModel then = foresee(belief_, fingers, around);
            hand_.decide(frame_, planNextBeat(then, around, skill_.horizon, skill_.lateFrames).finger);
            // The belief moves on by one beat only, not by the whole delay. A delay shorter than a
            // beat yields fewer fingers than that, hence the minimum: `first` must not ask for
            // more than the span holds.
            belief_ = foresee(belief_, std::span(fingers).first(std::min<std::size_t>(framesPerBeat, fingers.size())),
                              around);
        }
    }
    for (int frame = 0; frame < framesPerBeat; ++frame, ++frame_) {
        // The finger is set before the step, so that this frame already feels it; the lookout
        // watches the outcome.
        setFinger(hand_.at(frame_));
        driver_.step();
        lookout_.watch();
    }
}

void Autopilot::setFinger(Finger finger) {
    // An unchanged finger sends nothing, so a press held over many frames reaches the driver once.
    if (std::exchange(finger_, finger) == finger) return;
    switch (finger) {
        case Finger::Up: driver_.release(); break;
        case Finger::Down: driver_.press(pointer_ = freePoint()); break;
        // Measured from the remembered press, so `Down` has to come before a swipe. On a screen
        // 1080 pixels high it moves 162 pixels.
        case Finger::SwipedDown: driver_.move(pointer_ - Vec2(0, swipeOfScreenHeight * Screen::size().y)); break;
    }
}

// Gets past the card that stopped the clock. The finger goes up first, so that the press on the
// card is a new one. One card is dismissed per call; if another holds the run, the loop in
// `playFor` comes back here.
void Autopilot::dismissLesson() {
    hand_.letGo();
    setFinger(Finger::Up);
    driver_.run(1);
    for (int lesson = 1; lesson <= lessonCount; ++lesson) {
        const auto point = driver_.reach(fmt::format("Tutorial{} Button", lesson));
        if (!point) continue;
        driver_.press(*point);
        // A beat passes between press and release, and another after it, so the game sees each of
        // them.
        driver_.step(framesPerBeat);
        driver_.release();
        driver_.step(framesPerBeat);
        return;
    }
    // No lesson's button can be reached, so something else stopped the clock and playing on would
    // lead nowhere.
    throw Error("the run is paused");
}

void openLevel(Driver& driver, int number) {
    if (number < 1 || number > levelCount) throw Error(fmt::format("the levels are 1 to {}", levelCount));
    if (!StagesParser::stagesLoaded) throw Error("the game has not been booted");
    // Levels count from 1, worlds and stages from 0: level 1 is stage 0 of world 0.
    const int world = (number - 1) / stagesPerWorld;
    // Whoever stands on a map has the tutorial behind them.
    StagesParser::odgledaoTutorial = std::max(StagesParser::odgledaoTutorial, 1);
    StagesParser::bonusLevel = false;
    Progress::selectLevel(world, (number - 1) % stagesPerWorld);
    // A pause left over from earlier would otherwise last into the loading scene.
    Time::setScale(1);
    Scenes::load(SceneIndex::loading);
    driver.game().loadRequestedScene();
    if (!driver.runUntil([&] { return Scenes::index() == SceneIndex::run(world); }))
        throw Error(fmt::format("the loading scene led to \"{}\"", Scenes::name()));
    driver.step();
}
