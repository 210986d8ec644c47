/*
 * Plays pointer, mouse and wheel events into the engine and checks what input() reports after the
 * frames that take them in. The driver calls only send events; step() or script() then runs
 * frames, so their order decides which one-frame flags a check can see. The cases cover how
 * touches, mouse buttons and the pointer relate, and what a pause or an InputCapture does to a
 * press under way.
 */
#include <optional>

#include "support/EngineTest.h"

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    driver.press({10, 20});
    driver.release();
    // Both events are already sent, yet this frame reports the press alone. The release waits for
    // the next frame, so code that looks once a frame cannot miss a quick click.
    step();
    EXPECT_TRUE(input().pointerDown && input().pointerHeld && !input().pointerUp);
    step();
    EXPECT_TRUE(!input().pointerDown && !input().pointerHeld && input().pointerUp);
    EXPECT_EQ(input().touches.at(0).phase, Touch::Phase::Ended);
}

TEST_F(InputTest, OnlyTheFirstTouchDrivesThePointer) {
    driver.press({10, 20}, 1);
    step();
    driver.press({300, 400}, 2);
    step();
    // The first touch went down a frame earlier, so a true here could only come from the second
    // one.
    EXPECT_FALSE(input().pointerDown);
    EXPECT_EQ(input().pointer, Vec2(10, 20));
    EXPECT_EQ(input().touches.at(1).phase, Touch::Phase::Began);
    driver.release(2);
    step();
    EXPECT_TRUE(input().pointerHeld && !input().pointerUp);
}

TEST_F(InputTest, TheOtherMouseButtonsAreNoTouchesAndLetGoWithTheFocus) {
    using Kind = platform::Event::Kind;
    driver.move({50, 60});
    driver.send({.kind = Kind::PointerDown, .button = MouseButton::Right, .x = 70, .y = 80});
    driver.send({.kind = Kind::PointerUp, .button = MouseButton::Right, .x = 70, .y = 80});
    step();
    EXPECT_TRUE(input().mouseDown(MouseButton::Right) && input().mouseHeld(MouseButton::Right));
    EXPECT_TRUE(input().touches.empty() && !input().pointerDown);
    EXPECT_EQ(input().pointer, Vec2(50, 60));
    EXPECT_EQ(input().mouse, Vec2(70, 80));
    step();
    EXPECT_TRUE(input().mouseUp(MouseButton::Right) && !input().mouseHeld(MouseButton::Right));

    // The left press counts as a touch and sets pointerDown; the middle press sets only its mouse
    // button.
    driver.send({.kind = Kind::PointerDown, .button = MouseButton::Middle});
    driver.press({10, 10});
    step();
    EXPECT_TRUE(input().mouseDown(MouseButton::Middle) && input().mouseDown(MouseButton::Left) && input().pointerDown);
    script("pause\nresume");
    EXPECT_TRUE(input().mouseUp(MouseButton::Middle) && input().mouseUp(MouseButton::Left) && input().pointerUp);
}

TEST_F(InputTest, TheWheelIsAPinchThatEnds) {
    driver.send({.kind = platform::Event::Kind::Wheel, .y = 1});
    step(2);
    // The two touches move apart, the first to the left and the second to the right, without
    // holding the pointer.
    EXPECT_LT(input().touches.at(0).delta.x, 0);
    EXPECT_GT(input().touches.at(1).delta.x, 0);
    EXPECT_FALSE(input().pointerHeld);
    step(10);
    EXPECT_TRUE(input().touches.empty());
}

TEST_F(InputTest, LosingFocusStopsTheFramesAndLetsGo) {
    script("press 10 10\npause\nwait 1");
    EXPECT_EQ(Time::frameCount(), 1);
    script("resume");
    EXPECT_TRUE(input().pointerUp);
}

TEST_F(InputTest, TheTapThatClosesADialogDoesNotReachTheGame) {
    std::optional<InputCapture> dialog(std::in_place);
    script("press 10 10");
    EXPECT_TRUE(dialog->state().pointerDown && !input().pointerDown);
    script("release");
    // The dialog must still exist when the release is handled: the game never saw the press, so it
    // must not see its end either.
    dialog.reset();
    EXPECT_FALSE(input().pointerUp);
}

}  // namespace
