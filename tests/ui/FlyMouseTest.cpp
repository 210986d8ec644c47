/*
 * Tests the cursor input module with components that write down the events they receive. The
 * fixture builds an interface with a target in the middle and a drag handle beside it, sends key,
 * mouse and touch events, and steps the frames that deliver them. The tests then compare the
 * recorded times, click counts or event names. Events are only queued when sent, so those sent
 * before the same step arrive in one frame.
 */
#include <array>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "ui/FlyMouseInputModule.h"

namespace {

/// Notes the moves, clicks and the rest of a pointer's doings that reach it.
class Recorder : public Component,
                 public MoveHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public DragHandler,
                 public SelectionHandler {
public:
    // Stores real time along with the direction, so that the gaps between moves can be measured
    // afterwards.
    void onMove(AxisEvent& event) override { moves.push_back({Time::real(), event.moveDir}); }
    void onPointerDown(PointerEvent& event) override { note("down", event); }
    void onPointerUp(PointerEvent& event) override { note("up", event); }
    void onPointerClick(const PointerEvent& event) override {
        clicks.push_back(event.clickCount);
        note("click", event);
    }
    void onInitializePotentialDrag(PointerEvent& event) override { note("may drag", event); }
    void onDrag(PointerEvent& event) override {
        // Only the last entry is compared: "may drag" does not begin with "drag", so the first
        // frame of a drag is noted and the following ones are not.
        if (doings.empty() || !doings.back().starts_with("drag")) note("drag", event);
    }
    void onEndDrag(PointerEvent& event) override { note("end drag", event); }

    std::vector<std::pair<float, MoveDirection>> moves;
    std::vector<int> clicks;
    /// What each button did, a drag noted once however many frames it lasts.
    std::vector<std::string> doings;

private:
    // The button's enum value is the index into the names, so the enum has to keep the order left,
    // right, middle.
    void note(const char* what, const PointerEvent& event) {
        constexpr const char* buttonNames[] = {"left", "right", "middle"};
        doings.push_back(fmt::format("{} {}", what, buttonNames[static_cast<int>(event.button)]));
    }
};

/// An element that answers drags and nothing else, as a slider's handle does.
class DragOnly : public Component, public DragHandler {
public:
    void onInitializePotentialDrag(PointerEvent&) override { doings.emplace_back("may drag"); }
    void onDrag(PointerEvent& event) override {
        if (doings.back() != "drag") doings.emplace_back("drag");
        // Measured from where the press began and not from the last frame, so the final value is
        // the length of the whole drag.
        moved = event.position - event.pressPosition;
    }
    void onEndDrag(PointerEvent&) override { doings.emplace_back("end drag"); }

    std::vector<std::string> doings;
    Vec2 moved{0};
};

// Target and handle are 4 units wide with centres 8 units apart, so their colliders do not overlap
// and an event over one cannot hit the other.
class FlyMouseTest : public EngineTest {
protected:
    FlyMouseTest() {
        // The two types are registered before the build because the XML refers to them by name.
        types().add<Recorder>("Recorder");
        types().add<DragOnly>("DragOnly");
        build(R"(<object name="Interface" layer="Overlay" at="0 6000 0">
                   <Camera order="100" layers="Overlay"/>
                   <EventSystem firstSelected="Target"/>
                   <FlyMouseInputModule/>
                   <FlyMouse size="1920 1080" mouserTarget="Cursor"/>
                   <object name="Cursor"/>
                   <object name="Target"><BoxCollider size="4 4"/><Recorder/></object>
                   <object name="Handle" at="8 0 0"><BoxCollider size="4 4"/><DragOnly/></object>
                 </object>)");
        // Well past the start of the clock, which counts as the time of a last move.
        step(Time::framesPerSecond);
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
    /// A mouse button, down or up over the middle of the screen, where the target is.
    void mouse(MouseButton button, bool down) {
        driver.send({.kind = down ? platform::Event::Kind::PointerDown : platform::Event::Kind::PointerUp,
                     .button = button,
                     .x = middle().x,
                     .y = middle().y});
    }
    static Vec2 middle() { return Vec2(Screen::width(), Screen::height()) / 2.f; }
    Recorder& target() { return driver.object("Interface/Target").get<Recorder>(); }
    FlyMouseInputModule& module() { return driver.object("Interface").get<FlyMouseInputModule>(); }
    FlyMouse& cursor() { return *FlyMouse::Instance(); }

    /// The seconds between the moves, rounded to frames.
    std::vector<int> framesBetweenMoves() {
        // Gives one number fewer than there are moves, and an empty list for one move or none.
        // Rounding matters because a difference of float times may come out just under a whole
        // frame and would be cut to one less.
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
}

TEST_F(FlyMouseTest, ATurnOrANewPressWaitsTheRepeatTimeSinceTheLastMove) {
    // The repeat time is six frames: the move comes in the sixth or the seventh, as the clock's rounding falls.
    const struct {
        Key second;
        int framesLetGo;
        bool waits;
    } cases[] = {{Key::Left, 0, true}, {Key::Right, 2, true}, {Key::Left, 3, true}, {Key::Right, 20, false}};
    // Each case presses Right for one frame, lets go for some frames and then holds the second
    // key. Exactly two moves must come of it, and the gap between them shows whether the second
    // had to wait.
    for (const auto& [second, framesLetGo, waits] : cases) {
        SCOPED_TRACE(framesLetGo);
        target().moves.clear();
        hold(Key::Right, true);
        step();
        hold(Key::Right, false);
        step(framesLetGo);
        hold(second, true);
        // A quarter of a second outlasts the repeat time of six frames but ends before the longer
        // delay of a held key, so no third move can come.
        step(Time::framesPerSecond / 4);
        hold(second, false);
        // A full second without keys keeps the last move from making the next case wait.
        step(Time::framesPerSecond);
        ASSERT_EQ(target().moves.size(), 2u);
        const int frames = framesBetweenMoves().at(0);
        if (waits)
            EXPECT_TRUE(frames == 6 || frames == 7) << frames;
        else
            EXPECT_EQ(frames, framesLetGo + 1);
        EXPECT_EQ(target().moves.back().second, second == Key::Left ? MoveDirection::Left : MoveDirection::Right);
    }
}

TEST_F(FlyMouseTest, TheCursorStaysInItsAreaAndReportsScreenPixels) {
    // The arguments are an offset, not a position. This one goes past two edges and leaves the
    // cursor at 0 and 1080, in units of its area.
    cursor().UpdateMousePosition(-50, 5000);
    EXPECT_EQ(cursor().GetMousePosition(), Vec2(0, 1080 * Screen::width() / 1920.f));
    // From that corner the offset leads to 960, 540, the middle of the area, which is 640, 360 in
    // screen pixels.
    cursor().UpdateMousePosition(960, -540);
    EXPECT_EQ(cursor().GetMousePosition(), Vec2(640, 360));
}

TEST_F(FlyMouseTest, SubmitClicksWhatIsUnderTheCursorAndCountsQuickClicks) {
    // Puts the cursor over the target; the clicks go to whatever lies beneath it.
    cursor().UpdateMousePosition(960, 540);
    submit();
    submit();
    // A second's rest breaks the series, so the third click counts as 1 and not as 3.
    step(Time::framesPerSecond);
    submit();
    EXPECT_EQ(target().clicks, (std::vector<int>{1, 2, 1}));
}

TEST_F(FlyMouseTest, ATouchTakesTheFrameFromTheCursor) {
    cursor().UpdateMousePosition(960, 540);
    constexpr int finger = 1;
    // The finger rests in a corner, away from the target, and is down in the same frame as Enter.
    // Enter would have clicked the target, so an empty list shows that the touch went first.
    driver.press({10, 10}, finger);
    hold(Key::Enter, true);
    step();
    hold(Key::Enter, false);
    driver.release(finger);
    step();
    EXPECT_TRUE(target().clicks.empty());
}

TEST_F(FlyMouseTest, InTheStandardModeEachMouseButtonPressesClicksAndDrags) {
    // In the cursor's mode the mouse is the cursor, and its buttons press nothing.
    mouse(MouseButton::Left, true);
    step();
    mouse(MouseButton::Left, false);
    step();
    EXPECT_TRUE(target().doings.empty());

    // The same target now answers the buttons, so the change of mode alone makes the difference.
    module().mouseType = FlyMouseInputModule::MouseType::StandardMouse;
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
        const std::string name = std::array{"left", "right", "middle"}[static_cast<int>(button)];
        target().doings.clear();
        mouse(button, true);
        step();
        mouse(button, false);
        step();
        EXPECT_EQ(target().doings,
                  (std::vector<std::string>{"down " + name, "may drag " + name, "up " + name, "click " + name}));
        // Whichever button pressed it, the target ends up with the focus.
        EXPECT_EQ(module().focusedObject(), &driver.object("Interface/Target"));

        // The second half starts with an empty record and presses again, this time with movement
        // before the release.
        target().doings.clear();
        mouse(button, true);
        step();
        driver.move(middle() + Vec2(30, 0));
        step(3);
        driver.send(
            {.kind = platform::Event::Kind::PointerUp, .button = button, .x = middle().x + 30, .y = middle().y});
        step();
        // Three frames of dragging leave one "drag" entry. The release gives "up" before "end
        // drag", and a press that became a drag gives no click.
        EXPECT_EQ(target().doings, (std::vector<std::string>{"down " + name, "may drag " + name, "drag " + name,
                                                             "up " + name, "end drag " + name}));
        // Brings the pointer back with no button down, so that the next button starts from the
        // middle too.
        driver.move(middle());
        step();
    }
}

TEST_F(FlyMouseTest, InTheStandardModeAnElementThatOnlyDragsIsDragged) {
    module().mouseType = FlyMouseInputModule::MouseType::StandardMouse;
    DragOnly& handle = driver.object("Interface/Handle").get<DragOnly>();
    // The interface stands at a height of 6000, so the handle's local 8, 0 is 8, 6000 in the
    // world. The camera turns that into the pixels the events need.
    const Vec2 at = driver.object("Interface").get<Camera>().worldToScreen(Vec2(8, 6000));
    driver.send({.kind = platform::Event::Kind::PointerDown, .x = at.x, .y = at.y});
    step();
    driver.move(at + Vec2(40, 0));
    step(3);
    driver.send({.kind = platform::Event::Kind::PointerUp, .x = at.x + 40, .y = at.y});
    step();
    EXPECT_EQ(handle.doings, (std::vector<std::string>{"may drag", "drag", "end drag"}));
    EXPECT_EQ(handle.moved, Vec2(40, 0));
    // The neighbouring target must have noticed nothing of the handle's drag.
    EXPECT_TRUE(target().doings.empty());
}

}  // namespace
