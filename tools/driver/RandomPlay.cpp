/*
 * Feeds the game weighted random input until the time is up. Each act collects the points that a
 * tap would reach, rolls for one kind of input, and then lets a random number of frames pass. A
 * scene that offers nothing to tap for too long ends the play with an exception.
 */
#include "driver/RandomPlay.h"

#include "driver/Driver.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/input/BoxCollider.h"

namespace {

using Kind = platform::Event::Kind;

class RandomPlayer {
public:
    // The frame count gives a later call in the same game other rolls: seed 2 at frame 100 starts
    // from 15938.
    explicit RandomPlayer(Driver& driver)
        : driver_(driver), dice_(driver.game().options.seed * 7919 + static_cast<std::uint64_t>(Time::frameCount())) {}

    void act() {
        const std::vector<Vec2> targets = tappable();
        if (!targets.empty()) lastTappable_ = Time::frameCount();
        // Counted from the last act that found a target, or from the making of the player. The
        // test comes once an act, so the limit may be overrun by the frames of one act.
        if (Time::frameCount() - lastTappable_ > patienceFrames)
            throw Error(fmt::format("for a minute nothing could be tapped in scene \"{}\"", Scenes::name()));

        // The upper end is left out, so the rolls are 0 to 99 and each bound below is a running
        // total: 55 in 100 tap a target, 13 a random point, 18 drag or hold. With no target the
        // first share goes to random points too.
        const int roll = dice_.range(0, 100);
        if (roll < 55)
            driver_.tapAt(targets.empty() ? anywhere() : targets[dice_.range(0, static_cast<int>(targets.size()))]);
        else if (roll < 68)
            driver_.tapAt(anywhere());
        else if (roll < 86)
            dragOrHold();
        else if (roll < 91)
            driver_.key(Key::Back);
        else if (roll < 94)
            driver_.key(Key::Space);
        else if (roll < 96)
            driver_.send({.kind = Kind::Wheel, .y = dice_.range(-4.f, 4.f)});
        else if (roll < 98)
            driver_.send({.kind = Kind::Text, .text = std::string(1, static_cast<char>(dice_.range(' ', '~')))});
        else
            for (const Kind kind : {Kind::FocusLost, Kind::FocusGained}) driver_.send({.kind = kind});

        // Mostly hasty, since faults hide in what is tapped while something else is still moving.
        driver_.step(dice_.range(0, dice_.range(0, 4) == 0 ? 70 : 12));
    }

private:
    Vec2 anywhere() { return Vec2{dice_.range(0.f, 1.f), dice_.range(0.f, 1.f)} * Screen::size(); }

    /// A point of each collider that a tap would reach, the guards of closing popups aside.
    static std::vector<Vec2> tappable() {
        std::vector<Vec2> points;
        for (const BoxCollider* box : BoxCollider::allLive())
            if (const auto point = Driver::reach(*box)) points.push_back(*point);
        return points;
    }

    /// A screen with nothing to tap for this long is one that cannot be left.
    static constexpr int patienceFrames = 60 * Time::framesPerSecond;

    void dragOrHold() {
        const Vec2 from = anywhere();
        // One time in three both ends are the same, which makes the drag a press held in place.
        const Vec2 to = dice_.range(0, 3) == 0 ? from : anywhere();
        driver_.drag(from, to, dice_.range(0.05f, 0.9f));
    }

    Driver& driver_;
    RandomStream dice_;
    int lastTappable_ = Time::frameCount();
};

}  // namespace

void playAtRandom(Driver& driver, float seconds) {
    RandomPlayer player(driver);
    // The quit request is cleared after each act because step() runs no frames while it is set.
    for (const float end = Time::real() + seconds; Time::real() < end; driver.game().quitRequested = false)
        player.act();
}
