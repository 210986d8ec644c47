/*
 * Checks when a component's hooks, routines and delayed calls run within a frame, and what ends
 * them. Witness objects write what happens to them into one shared string, so a single comparison
 * covers the order across objects. A test sets things up, steps some frames and then calls
 * takeNotes(), which also empties the string for the next check. The last two tests look at scene
 * loading and at how window points map to the screen.
 */
#include "engine/Runtime.h"
#include "support/EngineTest.h"

namespace {

// Kept outside the objects, so that the note written in onDestroy() can still be read when its
// witness is gone.
std::string notes;

std::string takeNotes() { return std::exchange(notes, {}); }

/// Writes down each of its hooks.
class Witness : public Component {
public:
    // `other` can be set from markup and `Ring` called through invoke(), both by the names given
    // here.
    static void describe(Type<Witness>& type) { type.field("other", &Witness::other).method("Ring", &Witness::ring); }

    void note(std::string_view what) { notes += fmt::format("{}.{} ", name(), what); }
    void ring() { note("ring"); }

    // The text is taken by value: the coroutine keeps its own copy while it waits, when a
    // reference to the caller's temporary would dangle.
    Routine noteAfter(Wait what, std::string text) {
        co_await what;
        note(text);
    }

    Routine stopItself() {
        co_await nextFrame();
        // Stopping does not cut the routine off on the spot. It runs on to its next co_await, so
        // "stopped" is noted and "too late" is not. It has to be started under the name "self".
        stop("self");
        note("stopped");
        co_await noteAfter(nextFrame(), "too late");
    }

    Routine touchOther() {
        co_await nextFrame();
        other->setActive(true);
        note("touched");
    }

    // Awaits a second routine, to show that an error in the inner one ends the outer one as well.
    Routine awaitTouch() {
        co_await touchOther();
        note("returned");
    }

    Ref<Object> other;
    bool everyFrame = false;

private:
    // Looks the other object up by name, which succeeds only if the whole scene exists before the
    // first onAwake() runs.
    void onAwake() override { note(other && findObject(other->name()) ? "awake+other" : "awake"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { noteFrame("physics"); }
    void onUpdate() override { noteFrame("update"); }
    void onLateUpdate() override { noteFrame("late"); }
    void onDestroy() override { note("destroy"); }

    // Off by default, or the three hooks that run each frame would bury the notes a test is about.
    void noteFrame(std::string_view hook) {
        if (everyFrame) note(hook);
    }
};

class FrameTest : public EngineTest {
protected:
    FrameTest() { types().add<Witness>("Witness"); }

    /// One that has started, with nothing noted.
    Witness& witness(std::string_view name = "A") {
        auto& made = build(fmt::format("<Witness name='{}'/>", name)).get<Witness>();
        step();
        takeNotes();
        return made;
    }
};

TEST_F(FrameTest, StartUpHooksSeeTheWholeSceneAndPrecedeStartHooks) {
    Object& a = build("<Witness name='A' other='C'><Witness name='B' active='false'/></Witness><Witness name='C'/>");
    step();
    EXPECT_EQ(takeNotes(), "A.awake+other C.awake A.start C.start ");

    a.at("B").setActive(true);
    // Activation wakes the object at once, without a frame, but its start hook waits for the next
    // one.
    EXPECT_EQ(takeNotes(), "B.awake ");
    for (Witness* each : findComponents<Witness>()) each->everyFrame = true;
    Time::setScale(0);
    step();
    // No physics notes appear, because physics steps stand still at time scale zero while the
    // other hooks go on.
    EXPECT_EQ(takeNotes(), "B.start A.update B.update C.update A.late B.late C.late ");
}

TEST_F(FrameTest, AFrameRunsInItsOrder) {
    Witness& a = witness();
    a.everyFrame = true;
    // Started in another order than they come due, so the notes show the order of the frame and
    // not that of the calls. The destruction asked for first of all still waits for the frame's
    // end.
    a.start(a.noteAfter(endOfFrame(), "end"));
    a.invoke("Ring", 0);
    a.start(a.noteAfter(nextFrame(), "routine"));
    a.start(a.noteAfter(nextPhysicsStep(), "stepped"));
    a.object().destroy();
    driver.game().frame([] { notes += "draw "; });
    EXPECT_EQ(takeNotes(), "A.physics A.stepped A.update A.routine A.ring A.late draw A.end A.destroy ");
}

TEST_F(FrameTest, RoutinesEndWithTheirObjectButDelayedCallsOutliveDeactivation) {
    Witness& a = witness();
    a.start(a.noteAfter(wait(0.5f), "disabled"));
    a.setEnabled(false);
    // Half a second is 30 frames: nothing may come at the 29th, and the next one brings the note
    // even though the component is disabled.
    step(29);
    EXPECT_EQ(takeNotes(), "");
    step();
    EXPECT_EQ(takeNotes(), "A.disabled ");

    a.start(a.noteAfter(wait(0.5f), "inactive"));
    a.invoke("Ring", 0.5f);
    a.object().setActive(false);
    // Activating the object again must not revive the routine that deactivation ended. The delayed
    // call comes regardless.
    a.object().setActive(true);
    a.object().setActive(false);
    step(60);
    EXPECT_EQ(takeNotes(), "A.ring ");

    a.invokeRepeating("Ring", 0.1f, 0.1f);
    // Rings come at 0.1 and 0.2 s, and the destruction at 0.25 s forestalls the third. The object
    // is inactive all this time.
    a.object().destroy(0.25f);
    step(60);
    EXPECT_EQ(takeNotes(), "A.ring A.ring A.destroy ");
}

TEST_F(FrameTest, ARoutineCanBeStoppedByNameAlsoFromInside) {
    Witness& a = witness();
    a.start(a.stopItself(), "self");
    a.start(a.noteAfter(nextFrame(), "named"), "other");
    a.start(a.noteAfter(wait(0.1f), "unnamed"));
    a.stop("other");
    step(30);
    EXPECT_EQ(takeNotes(), "A.stopped A.unnamed ");
}

TEST_F(FrameTest, TimeScaleZeroHoldsGameTimeOnly) {
    Witness& a = witness();
    Time::setScale(0);
    // Even a wait of zero seconds needs game time to move, so it stays pending until the scale is
    // 1 again.
    a.start(a.noteAfter(wait(0.0f), "game"));
    a.start(a.noteAfter(nextPhysicsStep(), "stepped"));
    a.start(a.noteAfter(waitRealTime(0.2f), "real"));
    a.invoke("Ring", 0);
    step(60);
    EXPECT_EQ(takeNotes(), "A.real ");
    Time::setScale(1);
    step();
    EXPECT_EQ(takeNotes(), "A.stepped A.game A.ring ");
}

TEST_F(FrameTest, AStaleHandleIsLoggedWithItsPlaceAndTheGameGoesOn) {
    Witness &a = witness("A"), &b = witness("B");
    a.other = b.object();
    b.object().destroy();
    // destroy() takes effect at the end of the frame, so the handle still holds here and is empty
    // after the step.
    EXPECT_TRUE(a.other);
    step();
    EXPECT_FALSE(a.other);

    a.start(a.awaitTouch());
    a.start(a.noteAfter(nextFrame(), "went on"));
    step();
    // Neither "touched" nor "returned" is there: the error ended both routines of the chain, while
    // the unrelated one went on.
    EXPECT_EQ(takeNotes(), "B.destroy A.went on ");
    EXPECT_TRUE(contains(takeLoggedErrors(), "Witness on \"A\": an empty reference"));
}

TEST_F(FrameTest, ASceneLoadSparesKeptObjectsAndTakesTheNewWindowSize) {
    const Ref<Witness> kept = witness("Kept"), dropped = witness("Dropped");
    kept->object().keepAcrossScenes();
    kept->start(kept->noteAfter(wait(0.1f), "resumed"));
    driver.send({.kind = platform::Event::Kind::Resized, .x = 720, .y = 720});
    // The window's own point, as the window reports it.
    driver.game().handle({.kind = platform::Event::Kind::PointerDown, .x = 360, .y = 360});
    step();
    // The new size waits for the next scene. Until then the pointer is mapped to the old screen,
    // so the window's centre at 360, 360 becomes 640, 360.
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(input().pointer, Vec2(640, 360));

    Scenes::loadFile("Empty");
    step(10);
    // The kept object's wait carries on across the load: 0.1 s are 6 of these 10 frames.
    EXPECT_EQ(takeNotes(), "Dropped.destroy Kept.resumed ");
    EXPECT_FALSE(dropped);
    EXPECT_EQ(Screen::width(), 720);
}

TEST_F(FrameTest, AWindowNarrowerThanTheScreensAreLaidOutForShowsThemLetterboxed) {
    const struct {
        int width, height;
        Vec2 screen;
    } windows[] = {
        {720, 1280, {720, 540}}, {600, 600, {600, 450}}, {1024, 768, {1024, 768}}, {2560, 1080, {2560, 1080}}};
    for (const auto& [width, height, screen] : windows) {
        SCOPED_TRACE(width);
        driver.send(
            {.kind = platform::Event::Kind::Resized, .x = static_cast<float>(width), .y = static_cast<float>(height)});
        Scenes::loadFile("Empty");
        step();
        EXPECT_EQ(Screen::size(), screen);
        // The picture lies in the middle of the window, as wide as it.
        driver.game().handle(
            {.kind = platform::Event::Kind::PointerMove, .x = width / 2.f, .y = height / 2.f + screen.y / 4});
        step();
        // In the 720 by 1280 window the picture starts (1280 - 540) / 2 = 370 from the edge. The
        // pointer at 640 + 135 = 775 is then 405 into it, three quarters of 540.
        EXPECT_EQ(input().pointer, Vec2(screen.x / 2, screen.y * 3 / 4));
        // The way back from screen to window must add the same margin, so centre meets centre.
        EXPECT_EQ(driver.game().windowPoint(screen / 2.f), Vec2(width, height) / 2.f);
    }
}

}  // namespace
