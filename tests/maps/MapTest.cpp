/*
 * Plays the island map and the strip of all maps through their real scenes, sending pointer input
 * and scripted taps, then compares camera, hero and popup state with what a player should see.
 * Each test writes its progress first and boots afterwards, so the scene loads with that state.
 * The island tests share helpers that drag, wait for the camera to stop and check on each frame of
 * that wait that the view stays on the map. Walks, popups and sign-ins are followed until the map
 * takes input again.
 */
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "maps/AllMapsManageFull.h"
#include "maps/KameraMovement.h"
#include "support/EngineTest.h"

namespace {

/// The first island with its first `won` levels won, past the shop's lesson.
std::string islandWith(int won) {
    // Entries are number#stars#score joined by underscores, and level 1 is written as won whatever
    // the argument. With 12 won, levels 2 to 12 get 3#100, level 13 gets 0#0 and the rest -1#0.
    // With 20 won, no level on the island is left merely open.
    std::string levels = "1#3#100";
    for (int level = 2; level <= 20; ++level)
        levels += fmt::format("_{}#{}", level, level <= won ? "3#100" : level == won + 1 ? "0#0" : "-1#0");
    return fmt::format("set text AllLevels {}\nset text OdgledaoTutorial 3#1\n", levels);
}

// World units allowed for rounding when positions and edges are compared.
constexpr float slack = 1e-3f;

}  // namespace

class IslandMapTest : public EngineTest {
protected:
    // The text passed in must end with a line break, because the boot command is appended straight
    // to it.
    void open(const std::string& setUp = islandWith(20)) {
        script(setUp + "boot\nisland 1\nuntil scene \"_Mapa 1 Banana\"\nwait 1.5");
    }

    Object& cameraObject() const { return driver.object("Main Camera"); }
    Camera& camera() const { return cameraObject().get<Camera>(); }
    KameraMovement& map() const { return cameraObject().get<KameraMovement>(); }
    Vec2 at() const { return cameraObject().position(); }

    /// What the corners mark out.
    Rect land() const {
        // Three corners are enough: the lower left gives the minimum, the lower right the greatest
        // x and the upper right the greatest y.
        return {Vec2(driver.object("Bottom Left").position()),
                {driver.object("Bottom Right").position().x, driver.object("Top Right").position().y}};
    }
    /// Fails unless the whole view lies on the map.
    void expectViewOnLand() const {
        const Rect view = camera().view(), map = land();
        EXPECT_GE(view.min.x, map.min.x - slack);
        EXPECT_GE(view.min.y, map.min.y - slack);
        EXPECT_LE(view.max.x, map.max.x + slack);
        EXPECT_LE(view.max.y, map.max.y + slack);
    }
    /// Runs frames while the camera is still moving, checking the view at each.
    void settle() {
        // The loop steps before it compares, so at least one frame is checked. It ends only when
        // two successive positions are exactly equal, so the camera has to come to a complete
        // stop.
        for (Vec2 last = at(), now;; last = now) {
            step();
            expectViewOnLand();
            if ((now = at()) == last) return;
        }
    }
    /// Drags the map as a player would until that card can be tapped.
    void bringIntoView(std::string_view card) {
        for (int drag = 0; drag < 20 && !driver.reach(card); ++drag) {
            // The direction runs from the camera to the card, and the finger goes the opposite way
            // because the map follows it: for a card on the right, the finger moves 300 pixels
            // left.
            const Vec2 away = glm::normalize(Vec2(driver.object(card).position()) - at());
            driver.drag({640, 360}, Vec2(640, 360) - away * 300.f, 0.5f);
            settle();
        }
    }
    // The short drag leaves the finger moving fast as it lifts, so the map glides on. The view is
    // then checked on each frame until it rests.
    void fling(Vec2 from, Vec2 to) {
        driver.drag(from, to, 0.1f);
        settle();
    }
};

TEST_F(IslandMapTest, DraggingFollowsTheFingerAndStopsAtEveryEdge) {
    open();
    const float size = camera().size;
    const Vec2 start = at();
    // A finger moving 175 pixels left takes the camera right by half its size, so 350 pixels pan
    // by one whole size. The position is read without settling, which shows that a slow drag moves
    // the map by the finger's path alone.
    driver.drag({640, 360}, {640 - 175, 360}, 0.5f);
    EXPECT_NEAR(at().x, start.x + size / 2, slack);
    EXPECT_NEAR(at().y, start.y, slack);

    const Vec2 pulls[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}, {-1, -1}};
    for (const Vec2 pull : pulls) {
        // One drag of 600 pixels pans by about 1.7 camera sizes, which may not cross the map, so
        // each pull is repeated before its edge is checked.
        for (int repeat = 0; repeat < 3; ++repeat) {
            driver.drag({640, 360}, Vec2(640, 360) + pull * 600.f, 0.5f);
            settle();
        }
        // Pulled far enough, the map stops with its edge at the screen's, or half a unit in after the bounce.
        const Rect view = camera().view(), map = land();
        // The view travels against the finger, so a pull to the right is checked at the left edge
        // and a pull upwards at the bottom one. The diagonal pulls check two edges each.
        if (pull.x > 0) {
            EXPECT_NEAR(view.min.x, map.min.x, 0.6f);
        }
        if (pull.x < 0) {
            EXPECT_NEAR(view.max.x, map.max.x, 0.6f);
        }
        if (pull.y > 0) {
            EXPECT_NEAR(view.min.y, map.min.y, 0.6f);
        }
        if (pull.y < 0) {
            EXPECT_NEAR(view.max.y, map.max.y, 0.6f);
        }
    }
}

TEST_F(IslandMapTest, AFlingGlidesOnAndBouncesOnceOffTheEdgeItReaches) {
    open();
    driver.drag({640, 360}, {560, 360}, 0.1f);
    // Read before settling, so that only the glide after the finger lifts counts towards the
    // distance below.
    const float released = at().x;
    settle();
    EXPECT_GT(at().x, released + 0.5f) << "it glides on after the finger lifts";
    // This limit is for the camera's centre, not for the edge of the view. A gentle fling has to
    // run out before it.
    EXPECT_LT(at().x, map().pan.desnaGranica);

    // Flung hard at the right edge, it ends a little way back from it.
    for (int repeat = 0; repeat < 4; ++repeat) fling({1000, 360}, {200, 360});
    // The lower bound proves that the camera came back from the limit at all, the upper one that
    // it stopped close by.
    const float back = map().pan.desnaGranica - at().x;
    EXPECT_GT(back, 0.3f);
    EXPECT_LT(back, 0.7f);
    // A purely upright fling moves only as far as the finger did.
    driver.drag({640, 300}, {640, 340}, 0.1f);
    // The drag has already moved the map by now, so an exact match after settling means that no
    // glide followed.
    const Vec2 lifted = at();
    settle();
    EXPECT_EQ(at(), lifted);
}

TEST_F(IslandMapTest, PinchingZoomsWithinLimitsAndTheViewReturnsToTheMap) {
    open();
    // Near the left edge, two fingers come together: the view grows past the map, then slides back onto it.
    for (int repeat = 0; repeat < 3; ++repeat) fling({300, 360}, {1200, 360});
    const float size = camera().size;
    driver.press({200, 360}, 0);
    driver.press({1080, 360}, 1);
    // One frame passes with both fingers down and still, so the pinch starts from their full
    // distance of 880 pixels. The 40 moves then bring them to 80 pixels apart.
    step();
    for (int frame = 1; frame <= 40; ++frame) {
        driver.move({200 + frame * 10.f, 360}, 0);
        driver.move({1080 - frame * 10.f, 360}, 1);
        step();
    }
    EXPECT_GT(camera().size, size);
    EXPECT_LE(camera().size, 11);
    EXPECT_LT(camera().view().min.x, land().min.x) << "the view grew past the map's left edge";
    driver.release(0);
    driver.release(1);
    // A plain wait is used here because settling checks the view on each frame, and this view
    // starts outside the map and needs time to slide back.
    script("wait 0.7");
    expectViewOnLand();
    EXPECT_NEAR(camera().view().min.x, land().min.x, 0.05f);

    // Spread apart as far as they go, the fingers stop at the nearest size.
    driver.press({600, 360}, 0);
    driver.press({680, 360}, 1);
    step();
    // The fingers go from 80 pixels apart to 1280, far more than the zoom needs, so the size has
    // to stop at exactly 4.
    for (int frame = 1; frame <= 60; ++frame) {
        driver.move({600 - frame * 10.f, 360}, 0);
        driver.move({680 + frame * 10.f, 360}, 1);
        step();
    }
    EXPECT_EQ(camera().size, 4);
    driver.release(0);
    driver.release(1);
    settle();
    expectViewOnLand();
    // The one-finger drag goes on within the bounds of the new size.
    for (int repeat = 0; repeat < 3; ++repeat) fling({640, 360}, {1240, 100});
    expectViewOnLand();
}

TEST_F(IslandMapTest, TheHeroFacesTheWayHeWalksOnEveryLeg) {
    // The hero starts on the thirteenth card, the open one, with twelve won levels behind him to
    // walk over.
    open("set int TrenutniNivoNaOstrvu0 13\n" + islandWith(12));
    const Object& holder = driver.object("HolderMajmun");
    const Object& figure = driver.object("HolderMajmun/Figure/PrinceGorilla");
    int checked = 0;
    Vec2 leg{0};
    int framesOnLeg = 0;
    // Steps through a walk until the hero stops. The heading and the frame count live outside it,
    // so a walk resumed after a popup carries on with them.
    const auto follow = [&](std::string_view card) {
        for (Vec2 last = holder.position(); map().majmunceSeMrda; last = holder.position()) {
            step();
            const Vec2 moved = Vec2(holder.position()) - last;
            // A frame without movement has no direction, and normalising a zero vector would give
            // no usable number.
            if (moved == Vec2(0)) continue;
            const Vec2 heading = glm::normalize(moved);
            // A dot product above 0.999 means the heading changed by less than about 2.6 degrees,
            // so he is still on the same leg. A sharper change starts the count again and gives
            // him 15 frames to turn.
            framesOnLeg = glm::dot(heading, leg) > 0.999f ? framesOnLeg + 1 : 0;
            leg = heading;
            // Well into a leg he has turned: his front, as the camera sees it, points along it.
            if (framesOnLeg < 15) continue;
            // The figure's own z axis is turned into the world and its depth dropped, leaving the
            // facing seen on screen. It may differ from the heading by up to 60 degrees.
            const Vec2 front = glm::normalize(Vec2(figure.rotation() * Vec3(0, 0, 1)));
            EXPECT_GT(glm::dot(front, heading), std::cos(glm::radians(60.f)))
                << card << ": walking (" << heading.x << ", " << heading.y << "), facing (" << front.x << ", "
                << front.y << ")";
            ++checked;
        }
    };
    // Down the path from the thirteenth card to the second, stopped once by a television, and back up.
    for (const std::string card : {"Level2", "Level12"}) {
        bringIntoView(card);
        script("tap " + card);
        follow(card);
        // The video popup interrupts the walk. Declining it lets him go on, so the rest of the way
        // is followed as well, as often as this happens.
        while (KameraMovement::makniPopup == KameraMovement::Video) {
            script("until reach Button_WatchVideoNO yes\ntap Button_WatchVideoNO");
            follow(card);
        }
        script("until reach Button_MissionCancel yes\ntap Button_MissionCancel\nwait 0.6");
        // Dropping the five letters of "Level" leaves the number, so "Level12" gives 12, which is
        // then turned into the map's own index.
        EXPECT_EQ(map().monkeyCurrentLevelIndex, map().GetMapLevelIndex(std::stoi(card.substr(5))));
    }
    // Without this the test would pass even if no frame had got as far as the facing check.
    EXPECT_GT(checked, 200);
}

TEST_F(IslandMapTest, TheLongerTheWalkTheFasterItGoes) {
    struct Case {
        int from, to;
        float unitsPerFrame;
    };
    // A walk of n waypoints moves n/60 of a unit a frame, but never less than 0.065.
    const Case cases[] = {{13, 12, 0.065f}, {12, 7, 5 / 60.f}};
    open("set int TrenutniNivoNaOstrvu0 13\n" + islandWith(12));
    const Object& holder = driver.object("HolderMajmun");
    for (const auto& [from, to, unitsPerFrame] : cases) {
        SCOPED_TRACE(fmt::format("from {} to {}", from, to));
        // The cases form a chain: the second walk starts where the first one ended, so their order
        // matters.
        ASSERT_EQ(map().monkeyCurrentLevelIndex, map().GetMapLevelIndex(from));
        const std::string card = fmt::format("Level{}", to);
        bringIntoView(card);
        script("tap " + card);
        float fastest = 0;
        for (Vec3 last = holder.position(); map().majmunceSeMrda; last = holder.position()) {
            step();
            // The peak is kept because single frames of a walk may cover less than the full step.
            fastest = std::max(fastest, glm::distance(holder.position(), last));
        }
        EXPECT_NEAR(fastest, unitsPerFrame, 1e-4f);
        script("until reach Button_MissionCancel yes\ntap Button_MissionCancel\nwait 0.6");
    }
}

TEST_F(IslandMapTest, ASignInThatEndsWithNoPlayerGivesTheMapBack) {
    open();
    script("tap \"FB Login\"\ntap \"Social Cancel\"\nwait 0.2");
    // The popup state has to be cleared, since the drag and the tap on a level below work only
    // once the map accepts input again.
    EXPECT_EQ(KameraMovement::makniPopup, KameraMovement::None);
    const Vec2 before = at();
    driver.drag({640, 360}, {500, 360}, 0.3f);
    EXPECT_NE(at(), before);
    script("tap Level3\nuntil reach Button_MissionPlay yes");
}

TEST_F(IslandMapTest, WithoutAConnectionTheMapWaitsForThePopupToClose) {
    // The connection check is pointed at an address that gives no answer, so signing in leads to
    // the connection popup.
    open("config probe_url http://127.0.0.1:1/\n" + islandWith(20));
    script("tap \"FB Login\"\nuntil reach Button_CheckOK yes");
    const Vec2 before = at();
    driver.drag({640, 360}, {500, 360}, 0.3f);
    // While the popup is open the drag must do nothing. The same starting position serves again
    // after it closes, when an equal drag has to move the map.
    EXPECT_EQ(at(), before);
    script("tap Button_CheckOK\nwait 0.6");
    EXPECT_EQ(KameraMovement::makniPopup, KameraMovement::None);
    driver.drag({640, 360}, {500, 360}, 0.3f);
    EXPECT_NE(at(), before);
}

TEST_F(IslandMapTest, AChestsCountsLieClearOfThePicturesTheyCount) {
    // The double coins' picture carries its own "x2" in a corner.
    script(R"(set text OdgledaoTutorial 3#1
              set text BonusLevel -1#-1#-1#-1_-1#-1#-1#-1_-1#-1#-1#-1_1#-1#-1#-1_-1#-1#-1#-1_-1#-1#-1#-1
              set int UnpaidChest3 1
              boot
              island 4
              until reach Button_CollectReward yes
              wait 1)");
    // Each slot's own renderer draws the picture and its Count child the number, so their bounds
    // are compared slot by slot.
    for (const char* slot : {"Reward1", "Reward2", "Reward3"}) {
        const Object& reward = driver.object(slot);
        EXPECT_FALSE(reward.get<Renderer>("Count").bounds().overlaps(reward.get<Renderer>().bounds())) << slot;
    }
}

class AllMapsTest : public EngineTest {
protected:
    void open() { script(islandWith(20) + "boot\nuntil scene 1\ntap Play\nuntil scene \"All Maps\"\nwait 1.5"); }
    Object& cameraObject() const { return driver.object("Main Camera"); }
    MapPan& pan() const { return cameraObject().get<AllMapsManageFull>().pan; }
};

TEST_F(AllMapsTest, TheStripPansAndGlidesBetweenItsEnds) {
    open();
    // The finger goes left, right and left again, so the right end is reached both from the
    // opening position and from the far end.
    for (const float pull : {-1.f, 1.f, -1.f}) {
        for (int repeat = 0; repeat < 4; ++repeat) {
            driver.drag({640, 360}, {640 + pull * 500, 360}, 0.1f);
            // Two seconds' worth of frames at 60 a second let each glide and bounce play out, with
            // both limits checked throughout.
            for (int frame = 0; frame < 120; ++frame) {
                step();
                const float x = cameraObject().position().x;
                ASSERT_GE(x, pan().levaGranica - slack);
                ASSERT_LE(x, pan().desnaGranica + slack);
            }
        }
        const float x = cameraObject().position().x;
        // The tolerance leaves room for the small bounce back from the end.
        EXPECT_NEAR(x, pull < 0 ? pan().desnaGranica : pan().levaGranica, 0.7f);
    }
    // If both limits were equal, a strip that never moved would pass the checks above.
    EXPECT_LT(pan().levaGranica, pan().desnaGranica);
}

TEST_F(AllMapsTest, ASignInThatEndsWithNoPlayerLetsTheStripPanAgain) {
    open();
    script("tap \"FB Login\"\ntap \"Social Cancel\"\nwait 0.2");
    EXPECT_EQ(AllMapsManageFull::makniPopup, AllMapsManageFull::None);
    const float before = cameraObject().position().x;
    driver.drag({640, 360}, {300, 360}, 0.3f);
    // The cleared state alone does not prove that input works, so the strip is dragged as well.
    EXPECT_NE(cameraObject().position().x, before);
}
