/*
 * Puts the real hero on ground described by a string and gives the tests words for playing him. A
 * test calls begin, which loads a fresh stage, replaces the manager by a message log and sets him
 * running; the pointer helpers and the waits then advance the engine frame by frame. The
 * references to hero and log belong to the latest scene, so begin has to come before anything that
 * uses them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "gameplay/MonkeyController2D.h"
#include "support/EngineTest.h"

/// Takes the hero's messages in place of the in-level manager.
class MessageLog : public Component {
public:
    // The messages are found by these names, so they must match the sender's spelling, including
    // the small first letter of showFailedScreen.
    static void describe(Type<MessageLog>& type) {
        type.method("ShowWinScreen", &MessageLog::win)
            .method("ShowKeepPlayingScreen", &MessageLog::offer)
            .method("showFailedScreen", &MessageLog::fail)
            .method("ApplyPowerUp", &MessageLog::powerUp);
    }

    // One string for order and number alike: "offer;win;" is an offer followed by one win.
    std::string endings;
    // A power's code when it starts and the same code negated when it ends, such as 3 and -3 for
    // the shield.
    std::vector<int> powerUps;

private:
    void win() { endings += "win;"; }
    void offer() { endings += "offer;"; }
    void fail() { endings += "failed;"; }
    void powerUp(int code) { powerUps.push_back(code); }
};

/// The real hero and camera on ground of the test's own, played with the pointer.
class HeroTest : public EngineTest {
protected:
    using State = MonkeyController2D::State;

    // Reaches far enough for some 56 seconds of running at 16 units a second.
    static constexpr std::string_view flat = "-40 0, 900 0";
    static constexpr Vec2 rightHalf{900, 400}, leftHalf{300, 400};

    // The type has to be registered before begin adds it to an object.
    HeroTest() { types().add<MessageLog>("MessageLog"); }

    /// Starts a run from (0, 0) along `profile`.
    void begin(std::string_view profile = flat, std::string_view things = {}) {
        // A test may call begin many times, and a press left over from the last run must not act
        // in the new one.
        driver.release();
        driver.openScene("HeroStage");
        log = sceneObject("_GameManager").add<MessageLog>();
        build(fmt::format(R"(<use prefab="run/Ground" profile="{}"/>{})", profile, things));
        hero = MonkeyController2D::Instance();
        // Two frames let the new objects start before the running state is forced on him; no start
        // panel is involved.
        step(2);
        hero->animator->setBool("Run", true);
        hero->state = State::running;
    }

    static std::string trigger(std::string_view attributes, std::string_view size = "2 2") {
        return fmt::format(R"(<object {}><BoxCollider2D size="{}" trigger="true"/></object>)", attributes, size);
    }
    // At the default height of 1 the box, 2 by 2, stands on the ground and reaches up to 2.
    static std::string spikes(float x, float y = 1) {
        return trigger(fmt::format(R"(name="Spikes" tag="Enemy" at="{} {}")", x, y));
    }
    static std::string platform(float x, float y, int width) {
        return fmt::format(R"(<use prefab="run/Platform" at="{} {}" width="{}"/>)", x, y, width);
    }
    static std::string wall(float x, int height) {
        return fmt::format(R"(<use prefab="run/BounceWall" at="{} 0" height="{}"/>)", x, height);
    }
    static std::string liana(float x, float y) {
        return fmt::format(R"(<use prefab="props/Liana" at="{} {}"/>)", x, y);
    }

    Vec2 feet() const { return hero->object().position(); }
    // Gives false when the time runs out, so a caller that depends on the state should assert the
    // result.
    bool reaches(State state, float seconds = 5) {
        return driver.runUntil([&] { return hero->state == state; }, seconds);
    }
    bool passes(float x, float seconds = 10) {
        return driver.runUntil([&] { return feet().x >= x; }, seconds);
    }
    // Takes one frame more than asked, in which the release is handled: hold(2) advances three
    // frames.
    void hold(int frames, Vec2 point = rightHalf) {
        driver.press(point);
        step(frames);
        driver.release();
        step();
    }

    struct Flight {
        float height, length;
    };
    /// From here to the next landing; `play` is called before each frame with its number.
    Flight fly(const std::function<void(int)>& play) {
        const Vec2 from = feet();
        float top = from.y;
        // For the first two frames he may still be running, as the press has yet to act; from then
        // on the running state means he has landed. The limit of 600 frames ends a flight that
        // never lands, and the check below reports it.
        for (int frame = 0; frame < 600 && (frame < 2 || hero->state != State::running); ++frame) {
            play(frame);
            step();
            top = std::max(top, feet().y);
        }
        EXPECT_EQ(hero->state, State::running);
        // Frees a pointer that play left pressed, as in a jump held for longer than the flight.
        driver.release();
        step();
        return {top - from.y, feet().x - from.x};
    }
    // With 0 both calls fall in frame 0, a click within one frame.
    Flight jump(int heldFrames) {
        return fly([&](int frame) {
            if (frame == 0) driver.press(rightHalf);
            if (frame == heldFrames) driver.release();
        });
    }

    Ref<MonkeyController2D> hero;
    Ref<MessageLog> log;
};
