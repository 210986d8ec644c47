/*
 * Drives the older cursor module through a scene with key events and taps, frame by frame. Arrow
 * keys move both the selection among the buttons and a free cursor, and Enter clicks the button
 * under that cursor. A key stays held from `down` until `up`, so the number of steps between them
 * decides how many repeats occur.
 */
#include "support/EngineTest.h"
#include "ui/legacy/FlyMouseInputModule.h"
#include "ui/legacy/UiSelectable.h"

namespace {

using platform::Event;
using platform::Key;

/// Five buttons in a row, the arrow keys and Enter.
class FlyCursorTest : public EngineTest {
protected:
    FlyCursorTest() {
        driver.openScene("FlyCursor");
        step();
    }
    void down(Key key) { driver.send({.kind = Event::Kind::KeyDown, .key = key}); }
    void up(Key key) { driver.send({.kind = Event::Kind::KeyUp, .key = key}); }
    // Reads the last character of the name as a digit, so Button3 gives 3; 0 means that nothing is
    // selected.
    static int selected() {
        const Object* selection = EventSystem::current()->currentSelected();
        return selection ? selection->name().back() - '0' : 0;
    }
    static Object& cursor() { return sceneObject("Cursor"); }
    static UiSelectable& button(int i) { return sceneObject(fmt::format("Button{}", i)).get<UiSelectable>(); }
};

TEST_F(FlyCursorTest, HeldKeysMoveTheSelectionOnceThenAfterADelayThenSteadily) {
    EXPECT_EQ(selected(), 1);
    EXPECT_TRUE(sceneObject("Button1").at("Highlight").activeSelf());
    down(Key::Right);
    step();
    EXPECT_EQ(selected(), 2);
    // The first move came in the first frame of the press. After 29 more frames the half-second
    // delay has not passed yet; two frames later it has.
    step(29);
    EXPECT_EQ(selected(), 2);
    step(2);
    EXPECT_EQ(selected(), 3);
    // More than a tenth of a second: seven frames.
    step(6);
    EXPECT_EQ(selected(), 3);
    step();
    EXPECT_EQ(selected(), 4);
    up(Key::Right);
    step(7);

    // Back at once, without the delay; and a new press is a first move again.
    down(Key::Left);
    step();
    EXPECT_EQ(selected(), 3);
    up(Key::Left);
    step(7);
    down(Key::Left);
    step();
    EXPECT_EQ(selected(), 2);
    // Twenty frames are enough for two steady repeats but not for the first delay, so standing
    // still shows that the new press started over.
    step(20);
    EXPECT_EQ(selected(), 2);
    EXPECT_FALSE(sceneObject("Button4").at("Highlight").activeSelf());
}

TEST_F(FlyCursorTest, TheCursorMovesByFramesStopsAtTheEdgesAndReportsScreenPixels) {
    const Vec3 start = cursor().localPosition();
    down(Key::Up);
    step(10);
    // The cursor covers 12 units a frame, 120 in ten frames.
    EXPECT_NEAR(cursor().localPosition().y, start.y + 12 * 10, 0.01f);
    // 200 frames would carry it 2400 units, so it must be held at exactly 1080.
    step(200);
    EXPECT_EQ(cursor().localPosition().y, 1080);
    up(Key::Up);
    step();
    // The key is let go and a frame passes first, or the cursor would still be moving. The area of
    // 1920 by 1080 maps to a screen of 1280 by 720, so 960 and 540 become 640 and 360.
    cursor().setLocalPosition({960, 540, -2});
    EXPECT_EQ(FlyMouse::Instance()->GetMousePosition(), Vec2(640, 360));
}

TEST_F(FlyCursorTest, EnterClicksWhatTheCursorIsOverAndCountsDoubleClicks) {
    cursor().setLocalPosition({1280, 560, -2});
    step();
    EXPECT_TRUE(button(4).hovered);
    EXPECT_FALSE(button(3).hovered);
    for (int press = 0; press < 2; ++press) {
        down(Key::Enter);
        step();
        up(Key::Enter);
        step(3);
    }
    EXPECT_EQ(button(4).clickCount, 2);
    // The pause ends the series of quick clicks, so the next one counts as 1 again.
    step(30);
    driver.key(Key::Enter);
    EXPECT_EQ(button(4).clickCount, 1);

    // A touch takes the place of the cursor: the pointer's own button is clicked.
    driver.tap("Button2");
    EXPECT_EQ(button(2).clickCount, 1);
    EXPECT_TRUE(button(4).hovered);
}

}  // namespace
