/*
 * Drives taps, popups, the connection check and animation clips in the "Widgets" scene with a
 * simulated pointer and single frames. The fixture opens the scene and keeps its connection check,
 * which the later tests point at a local server. What a player could touch is asked through short
 * scripts, where "reach" tells whether a press would get to a button. Several tests set the time
 * scale to 0, because these widgets have to move while the game is paused.
 */
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "ui/AnimationExtensions.h"
#include "ui/CheckInternetConnection.h"
#include "ui/Popup.h"
#include "ui/Spinner.h"
#include "ui/TapTable.h"
#include "ui/TapTracker.h"

namespace {

class Widgets : public EngineTest {
protected:
    Widgets() {
        // The scene comes first, so that the instance fetched next is the one living in it.
        driver.openScene("Widgets");
        check = CheckInternetConnection::Instance();
    }

    /// Presses at one point and releases at another; says whether that was a tap.
    bool pressAndRelease(TapTracker& taps, Vec2 from, Vec2 to, int frames = 1) {
        driver.press(from);
        // The tracker sees the pointer only in `update`, so it is called after each frame of the
        // press.
        for (int frame = 0; frame < frames; ++frame) {
            step();
            taps.update();
        }
        // Read before the release, while the button is still held; 0 means that nothing was
        // pressed.
        scaleWhilePressed = taps.pressed ? taps.pressed->localScale().x : 0;
        driver.move(to);
        driver.release();
        step();
        return taps.update();
    }

    /// What `whenOnline` answers.
    std::string ask() {
        std::string answer;
        whenOnline(
            Camera::main(), [&] { answer = "online"; }, [&] { answer = "offline"; });
        // The answer must not come inside the call, and the flag of an earlier check must be down
        // again, or an old result could pass for the new one.
        EXPECT_FALSE(check->checkDone);
        EXPECT_TRUE(driver.runUntil([&] { return !answer.empty(); }, 3600));
        return answer;
    }

    Ref<CheckInternetConnection> check;
    float scaleWhilePressed = 0;
};

}  // namespace

TEST_F(Widgets, ATapEndsOnItsButtonWithinTheLimits) {
    TapTracker taps({.seconds = 0.35f, .pixels = 80});
    const Object& button = sceneObject("Buy");
    const Vec2 centre = Camera::main().worldToScreen(button.position()), rim = centre + Vec2(125, 0);

    EXPECT_TRUE(pressAndRelease(taps, centre, centre + Vec2(70, 0)));
    EXPECT_EQ(taps.releasedItem, "Buy");
    EXPECT_FLOAT_EQ(scaleWhilePressed, 0.8f);
    EXPECT_TRUE(pressAndRelease(taps, rim, rim)) << "the button shrank away under the pointer";
    EXPECT_FALSE(pressAndRelease(taps, centre, centre + Vec2(90, 0)));
    // At 60 frames a second, 25 frames take about 0.42 seconds, more than the 0.35 allowed.
    EXPECT_FALSE(pressAndRelease(taps, centre, centre, 25));
    // 75 pixels are within the limit of 80; this fails because the release lies below the button,
    // which is wider than it is high.
    EXPECT_FALSE(pressAndRelease(taps, centre, centre - Vec2(0, 75)));
    EXPECT_FALSE(pressAndRelease(taps, {5, 5}, {5, 5}));
    // Taps that failed have to give the button its full size back too.
    EXPECT_EQ(button.localScale(), Vec3(1));
}

TEST_F(Widgets, TheFirstMatchingRowOfATapTableActs) {
    std::string acted;
    // "Level" matches all three rows but only the first acts. "Level 3" falls to the prefix, "My
    // Level" to the part, and "Other" matches none, so `dispatchTap` returns false.
    for (const char* name : {"Level", "Level 3", "My Level", "Other"})
        if (!dispatchTap(name, {{"Level", [&] { acted += "exact "; }},
                                {startingWith("Level"), [&] { acted += "prefix "; }},
                                {containing("Level"), [&] { acted += "part "; }}}))
            acted += "none";
    EXPECT_EQ(acted, "exact prefix part none");
}

TEST_F(Widgets, APopupCoversTheScreenWhilePausedAndSurvivesHastyReopening) {
    // With the scale at 0, the popup gets anywhere only if it moves on real time.
    Time::setScale(0);
    const Object& holder = sceneObject("PAUSE HOLDER");
    script("expect reach Resume no\nexpect reach Buy yes");
    openPopup(holder);
    step(40);
    script("expect reach Resume yes\nexpect reach Pause no");

    closePopup(holder);
    step(2);
    script("expect reach Resume no");
    // Reopened two frames into the closing. The 60 frames that follow give an unfinished closing
    // time to do harm, yet the popup must stand at 0 and answer.
    openPopup(holder);
    step(60);
    EXPECT_EQ(holder.child(0).position().y, 0);
    script("expect reach Resume yes");

    closePopup(holder);
    // The second call must not push the popup further: it rests at -35, not at twice that.
    closePopup(holder);
    step(32);
    EXPECT_EQ(holder.child(0).position().y, -35);
    script("expect reach Resume no\nexpect reach Buy yes");
}

TEST_F(Widgets, EveryCheckWaitsForItsOwnAnswer) {
    EXPECT_EQ(ask(), "online");

    support::LoopbackServer server([](const support::LoopbackServer::Request& request) {
        // Only "/up" answers 200; other paths give 503, which has to count as offline.
        return support::LoopbackServer::Response{.status = request.target == "/up" ? 200 : 503};
    });
    check->url = server.url("/up");
    EXPECT_EQ(ask(), "online");
    EXPECT_FALSE(check->otvorenPopup);
    check->url = server.url("/down");
    EXPECT_EQ(ask(), "offline");
    // One request for each question since the address was changed; the very first question went
    // elsewhere.
    EXPECT_EQ(server.requests().size(), 2u);
    script("wait 1\nexpect reach Button_CheckOK yes\nexpect reach Pause no");

    check->url = server.url("/up");
    check->object().send("checkInternetConnectionAndOpenPopup");
    // A good answer closes the popup that the failed check opened, with no press on its button.
    EXPECT_TRUE(driver.runUntil([&] { return !check->otvorenPopup; }, 3600));
    script("wait 1\nexpect reach Button_CheckOK no\nexpect reach Pause yes");
}

TEST_F(Widgets, ThePopupHasTwoFormsAndLeavesTheSpinnerFindable) {
    showSpinner();
    check->NoVideosAvailable_OpenPopup();
    // Opening again while the popup is up must not replace the message about videos. Only after
    // closing does the same call show "No internet".
    check->openPopup();
    script("wait 1\nexpect text NoInternet \"\"\nexpect text CheckConnection \"No videos*\"");
    script("expect reach Button_CheckOK yes");

    closeConnectionPopup();
    script("wait 1\nexpect reach Pause yes");
    // The spinner has been hidden in between, and must still be found to be shown again.
    showSpinner();
    EXPECT_TRUE(spinnerShown());
    script("wait 1\nexpect reach Pause no");

    check->openPopup();
    script("expect text NoInternet \"No internet\"");
}

TEST_F(Widgets, AClipPlaysInRealTimeBothWays) {
    Object& slider =
        build(R"(<Animation name="Slider"><clip name="Slide" length="0.5" x="0; 3" ease="linear"/></Animation>)");
    auto& animation = slider.get<Animation>();
    // The same frame counts hold at scale 0 and 1, which shows that the clip ignores the game's
    // clock.
    for (const float scale : {0.f, 1.f}) {
        for (const auto routine : {AnimationExtensions::Play, AnimationExtensions::Reverse}) {
            Time::setScale(scale);
            const bool forwards = routine == AnimationExtensions::Play;
            int calls = 0;
            animation.start(routine(animation, "Slide", false, [&](bool done) { calls += done; }));
            step(10);
            // The clip's 0.5 seconds are 30 frames, so 10 of them make a third of the way: 1
            // forwards, or 2 on the way back from 3. The tolerance allows for one frame's movement
            // of 0.1.
            EXPECT_NEAR(slider.position().x, forwards ? 1 : 2, 0.11);
            step(19);
            // After 29 frames the clip is not over; by the 33rd the callback must have come
            // exactly once.
            EXPECT_EQ(calls, 0);
            step(4);
            EXPECT_EQ(calls, 1);
            EXPECT_NEAR(slider.position().x, forwards ? 3 : 0, 1e-4);
        }
    }
}
