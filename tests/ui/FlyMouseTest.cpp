#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "ui/FlyMouseInputModule.h"

namespace {

/// Notes the moves and clicks that reach it.
class Recorder : public Component, public MoveHandler, public PointerClickHandler, public SelectionHandler {
public:
    void onMove(AxisEventData& event) override { moves.push_back({Time::real(), event.moveDir}); }
    void onPointerClick(const PointerEventData& event) override { clicks.push_back(event.clickCount); }

    std::vector<std::pair<float, MoveDirection>> moves;
    std::vector<int> clicks;
};

class FlyMouseTest : public EngineTest {
protected:
    FlyMouseTest() {
        types().add<Recorder>("Recorder");
        build(R"(<object name="Interface" layer="Overlay" at="0 6000 0">
                   <Camera order="100" layers="Overlay"/>
                   <EventSystem firstSelected="Target"/>
                   <FlyMouseInputModule/>
                   <FlyMouse size="1920 1080" mouserTarget="Cursor"/>
                   <object name="Cursor"/>
                   <object name="Target"><BoxCollider size="4 4"/><Recorder/></object>
                 </object>)");
        step();
    }

    void hold(Key key, bool down) {
        driver.send({.kind = down ? platform::Event::Kind::KeyDown : platform::Event::Kind::KeyUp, .key = key});
    }
    /// The cursor's click: Enter down for a frame, then up for one.
    void submit() {
        hold(Key::Enter, true);
        step();
        hold(Key::Enter, false);
        step();
    }
    Recorder& target() { return driver.object("Interface/Target").get<Recorder>(); }
    FlyMouse& cursor() { return *FlyMouse::Instance(); }

    /// The seconds between the moves, rounded to frames.
    std::vector<int> framesBetweenMoves() {
        std::vector<int> frames;
        for (std::size_t i = 1; i < target().moves.size(); ++i)
            frames.push_back(static_cast<int>(
                std::lround((target().moves[i].first - target().moves[i - 1].first) * Time::framesPerSecond)));
        return frames;
    }
};

TEST_F(FlyMouseTest, AHeldKeyMovesOnceThenAfterTheDelayThenAtTheRepeatRate) {
    hold(Key::Right, true);
    step(Time::framesPerSecond);
    hold(Key::Right, false);
    step(10);
    // Moves come in the first frame after the wait has passed.
    EXPECT_EQ(framesBetweenMoves(), (std::vector<int>{31, 7, 7, 7, 7}));
    EXPECT_EQ(target().moves.front().second, MoveDirection::Right);

    target().moves.clear();
    hold(Key::Right, true);
    step();
    hold(Key::Right, false);
    hold(Key::Left, true);
    step(7);
    hold(Key::Left, false);
    step();
    ASSERT_EQ(target().moves.size(), 2u) << "letting go starts again, and a turn waits only the repeat time";
    EXPECT_EQ(target().moves.back().second, MoveDirection::Left);
}

TEST_F(FlyMouseTest, TheCursorStaysInItsAreaAndReportsScreenPixels) {
    cursor().UpdateMousePosition(-50, 5000);
    EXPECT_EQ(cursor().GetMousePosition(), Vec2(0, 1080 * Screen::width() / 1920.f));
    cursor().UpdateMousePosition(960, -540);
    EXPECT_EQ(cursor().GetMousePosition(), Vec2(640, 360));
}

TEST_F(FlyMouseTest, SubmitClicksWhatIsUnderTheCursorAndCountsQuickClicks) {
    cursor().UpdateMousePosition(960, 540);
    submit();
    submit();
    step(Time::framesPerSecond);
    submit();
    EXPECT_EQ(target().clicks, (std::vector<int>{1, 2, 1}));
}

TEST_F(FlyMouseTest, ATouchTakesTheFrameFromTheCursor) {
    cursor().UpdateMousePosition(960, 540);
    driver.press({10, 10});
    hold(Key::Enter, true);
    step();
    hold(Key::Enter, false);
    driver.release();
    step();
    EXPECT_TRUE(target().clicks.empty());
}

}  // namespace
