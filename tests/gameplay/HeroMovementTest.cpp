/*
 * Plays the hero's moves with pointer and keys on small courses and measures the result as height,
 * length, speed or state. Most courses are built by the fixture's begin, and jumps go through its
 * fly and jump, which follow him to the next landing. Input is placed by frame number, so the
 * figures depend on the fixed frame step. Tolerances are narrow enough to notice a change in how
 * the moves feel.
 */
#include "gameplay/HeroTest.h"

using HeroMovement = HeroTest;

TEST_F(HeroMovement, JumpsGrowWithThePress) {
    // A click whose press and release fall in one frame lifts the hero as a tenth of a second does.
    const struct {
        // Up to 6 held frames give the same smallest jump, and 90 outlast the rise and give the
        // largest; in between the height grows with the press.
        int frames;
        float height, length;
    } cases[] = {{0, 3.8f, 9.3f},   {1, 3.8f, 9.3f}, {6, 3.8f, 9.3f},   {10, 6.1f, 12},
                 {15, 8.3f, 15.2f}, {20, 10.3f, 17}, {90, 12.5f, 18.7f}};
    begin();
    for (const auto& [frames, height, length] : cases) {
        // Some running between two jumps, as the seven share one run and each must start from
        // settled ground.
        step(20);
        const Flight flight = jump(frames);
        EXPECT_NEAR(flight.height, height, 0.3f) << frames;
        EXPECT_NEAR(flight.length, length, 0.6f) << frames;
    }
}

TEST_F(HeroMovement, SpaceJumpsLikeThePointer) {
    begin();
    step(20);
    const Flight tap = jump(1);
    const Flight space = fly([&](int frame) {
        // Key down in frame 0 and up in frame 1 matches jump(1), which presses and releases the
        // pointer in those same frames.
        if (frame < 2)
            driver.send({.kind = frame == 0 ? platform::Event::Kind::KeyDown : platform::Event::Kind::KeyUp,
                         .key = Key::Space});
    });
    EXPECT_NEAR(space.height, tap.height, 0.05f);
}

TEST_F(HeroMovement, TapsOnTheInterfaceDoNotJump) {
    for (const std::string name : {"Pause Button", "Power_Shield", "Tutorial Button", "Scenery"}) {
        begin(flat, fmt::format(R"(<BoxCollider name="{}" layer="Interface" at="0 -500" size="80"/>)", name));
        hold(2);
        // "Scenery" has the same collider on the same layer and still lets the jump through, so it
        // is the name that holds a press back.
        EXPECT_EQ(hero->state, name == "Scenery" ? State::jumped : State::running) << name;
    }
}

TEST_F(HeroMovement, ASecondPressGlidesAndASwipeSwoops) {
    const auto jumpThenPress = [&](bool swipe) {
        return fly([&](int frame) {
            // The second press comes at frame 38, three frames after the first is let go and while
            // he is still in the air. Held still it glides; drawn down 60 pixels two frames later
            // it swoops. It stays held until fly releases it on landing.
            if (frame == 0 || frame == 38) driver.press(rightHalf);
            if (frame == 35) driver.release();
            if (frame == 40 && swipe) driver.move(rightHalf - Vec2(0, 60));
            if (frame == 46) {
                EXPECT_EQ(hero->animator->state(), swipe ? "Swoosh_Down" : "Glide_Start");
            }
        });
    };
    begin();
    step(20);
    EXPECT_NEAR(jumpThenPress(false).length, 26.5f, 1);
    EXPECT_NEAR(jumpThenPress(true).length, 14, 1);
    // Checked after both moves have landed: neither may leave drag or the sliding flag behind for
    // the run that follows.
    EXPECT_EQ(hero->body().drag(), 0);
    EXPECT_FALSE(hero->isSliding);
}

TEST_F(HeroMovement, ADoubleJumpComesOnlyOnce) {
    begin();
    hero->DupliSkok = true;
    step(20);
    const auto taps = [&](int count) {
        return fly([&](int frame) {
            // Presses fall on frames 0, 16 and 32 as far as the count allows, each let go five
            // frames later.
            if (frame % 16 == 0 && frame / 16 < count) driver.press(rightHalf);
            if (frame % 16 == 5) driver.release();
        });
    };
    const Flight once = taps(1), twice = taps(2);
    EXPECT_GT(twice.height, once.height + 1);
    // A third tap in the same flight may not lift him beyond what two reach.
    EXPECT_LE(taps(3).height, twice.height + 0.05f);
}

TEST_F(HeroMovement, AHighSwoopLandsWithAnImpact) {
    begin("-40 0, 10 0, 10 -40, 200 -40");
    // No press is needed: running off the edge at x = 10 puts him into the jumped state by itself.
    ASSERT_TRUE(reaches(State::jumped));
    driver.drag(rightHalf, rightHalf - Vec2(0, 200), 0.1f);
    // The flag is already up during the fall; the effect and the camera shake follow on landing,
    // and the effect is gone 20 frames later.
    EXPECT_TRUE(hero->powerfullImpact);
    ASSERT_TRUE(reaches(State::running));
    EXPECT_NEAR(feet().y, -40, 0.1f);
    EXPECT_TRUE(hero->at("Impact").active());
    EXPECT_TRUE(Camera::main().get<Animator>().isIn("CameraShakeTrasGround"));
    step(20);
    EXPECT_FALSE(hero->at("Impact").active());
}

TEST_F(HeroMovement, RunsEvenlyOverSlopesAndSeams) {
    begin("-40 0, 20 0", R"(<use prefab="run/Ground" profile="20 0, 30 0, 50 7, 60 7, 80 0, 90 0"/>
                            <use prefab="run/Ground" profile="90 0, 200 0"/>)");
    step(10);
    // At 16 units a second, 420 frames carry him some 112 units, over both slopes and past the
    // seams at 20 and 90.
    for (int frame = 0; frame < 420; ++frame) {
        const float x = feet().x;
        step();
        ASSERT_EQ(hero->state, State::running) << x;
        ASSERT_NEAR((feet().x - x) * Time::framesPerSecond, 16, 2.1f) << x;
        // The slopes lie between 30 and 80. Height is checked only clear of them, which still
        // takes in both seams.
        if (x < 25 || x > 86) {
            ASSERT_NEAR(feet().y, 0, 0.03f) << x;
        }
    }
}

TEST_F(HeroMovement, LandsAtTheFootOfACliffAndGetsOverIt) {
    begin("-40 0, 10 0, 10 9, 200 9");
    step(60);
    // A short jump rises 3.8, less than the cliff's 9, so he comes down where he took off. The
    // long one below could rise 12.5 and gets over.
    EXPECT_LT(jump(5).length, 0.1f);
    jump(60);
    EXPECT_NEAR(feet().y, 9, 0.5f);
    EXPECT_TRUE(passes(30));
}

TEST_F(HeroMovement, PassesUpThroughPlatformsAndLandsOnThem) {
    for (const float height : {5.6f, 7.f, 11.f}) {
        for (const float takeOff : {8.f, 12.f, 16.f, 24.f}) {
            begin(flat, platform(20, height, 32));
            ASSERT_TRUE(passes(takeOff));
            jump(60);
            step(5);
            EXPECT_NEAR(feet().y, height, 0.1f) << height << " from " << takeOff;
        }
    }
    begin(flat, platform(10, 9, 32));
    ASSERT_TRUE(passes(12));
    // Ten frames lift him about 6 units, short of the platform at 9. He must fall back to the
    // ground with a solid collider, or he would no longer be held by what he lands on.
    jump(10);
    EXPECT_NEAR(feet().y, 0, 0.1f);
    EXPECT_FALSE(hero->collider().isTrigger());
}

TEST_F(HeroMovement, ClimbsAShaftFromWallToWall) {
    // The left wall begins 6 above the floor, so he runs in beneath it and is stopped by the wall
    // at 30.
    begin(flat, wall(30, 24) + R"(<use prefab="run/BounceWall" at="19 6" height="30"/>)");
    ASSERT_TRUE(reaches(State::saZidaNaZid));
    step(60);
    for (int jumps = 0; jumps < 8 && feet().x < 30; ++jumps) {
        const float before = hero->maxSpeedX;
        hold(2);
        // Every leap turns the running speed round, 16 to -16 and back, so the sign tells which
        // wall he is heading for.
        EXPECT_EQ(hero->maxSpeedX, -before);
        driver.runUntil([&] { return !hero->inAir; }, 3);
    }
    EXPECT_TRUE(passes(50));
    ASSERT_TRUE(reaches(State::running));
    EXPECT_EQ(hero->maxSpeedX, 16);
    EXPECT_GT(hero->majmun->localScale().z, 0);
}

// At the foot of a wall his feet keep touching the floor: that is no landing, and a press there leaps to the other
// wall.
TEST_F(HeroMovement, APressAtTheFootOfAWallLeapsToTheOtherWall) {
    const std::string shaft = wall(30, 24) + R"(<use prefab="run/BounceWall" at="19 6" height="30"/>)";
    // Tries each delay from 0 to 30 frames in a fresh scene, because a press at one unlucky frame
    // of floor contact would be enough to lose the leap.
    for (int frame = 0; frame <= 30; ++frame) {
        begin(flat, shaft);
        ASSERT_TRUE(reaches(State::saZidaNaZid));
        for (int waited = 0; waited < frame; ++waited) {
            step();
            ASSERT_EQ(hero->state, State::saZidaNaZid) << "frame " << waited;
            ASSERT_TRUE(hero->animator->isIn("Klizanje")) << "frame " << waited;
        }
        hold(2);
        EXPECT_LT(hero->maxSpeedX, 0) << "pressed at frame " << frame;
        EXPECT_TRUE(driver.runUntil([&] { return feet().x < 22; }, 1)) << "pressed at frame " << frame;
    }
}

TEST_F(HeroMovement, LeavesALianaByTimePressOrSwipe) {
    const auto ride = [&](const std::function<void()>& play) {
        begin(flat, liana(20, 12));
        passes(13);
        driver.press(rightHalf);
        EXPECT_TRUE(reaches(State::lijana));
        // The press that made him jump is let go first, so that what play does next counts as a
        // new one.
        driver.release();
        step(10);
        play();
        step(2);
    };
    ride([] {});
    EXPECT_EQ(hero->state, State::lijana);
    ASSERT_TRUE(reaches(State::jumped, 0.5f));
    // Left alone, he is thrown off as high as a jump held for 15 frames.
    EXPECT_NEAR(fly([](int) {}).height, 8.3f, 0.3f);

    ride([&] { hold(1); });
    EXPECT_GT(hero->body().velocity().y, 30);
    ride([&] { driver.drag(leftHalf, leftHalf - Vec2(0, 100), 0.03f); });
    // A fifth of a second is too short for an ordinary fall from there: the swipe has to send him
    // straight down.
    EXPECT_TRUE(reaches(State::running, 0.2f));
}

TEST_F(HeroMovement, TheCameraKeepsStillForAJumpAndShowsADeepDrop) {
    const auto cameraY = [] { return Camera::main().object().position().y; };
    begin("-40 0, 60 0, 60 -30, 300 -30");
    step(20);
    fly([&](int frame) {
        // Held until the landing, this is the highest jump, about 12.5 units, and even that may
        // not move the camera by more than 0.1.
        if (frame == 0) driver.press(rightHalf);
        EXPECT_NEAR(cameraY(), 8.5f, 0.1f);
    });
    ASSERT_TRUE(reaches(State::jumped));
    step(15);
    // During the fall the camera runs ahead of him, so the ground comes into view before he lands;
    // afterwards it rests 8.5 above the new floor, as before.
    EXPECT_LT(cameraY(), feet().y);
    ASSERT_TRUE(reaches(State::running));
    step(60);
    EXPECT_NEAR(cameraY(), -30 + 8.5f, 0.1f);
}
