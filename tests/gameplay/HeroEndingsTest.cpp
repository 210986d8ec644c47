/*
 * Brings the hero's run to its end by death, shield or finish, and reads the outcome from the
 * message log that stands in for the manager. Trigger boxes tagged as enemies or direct calls on
 * the hero cause the end, then the engine runs on for some seconds, so that late or repeated
 * messages show too. The log joins the endings into one string, which checks their order and
 * number at once: a death on the ground gives "failed;", one in the air "offer;".
 */
#include "gameplay/HeroTest.h"

using HeroEndings = HeroTest;

TEST_F(HeroEndings, AGroundDeathFailsTheLevelEvenWithACliffBehind) {
    for (const std::string_view profile : {flat, std::string_view("-40 0, 5 0, 5 -3, 200 -3")}) {
        // The box is 3 high around y = -1, so it reaches from -2.5 to 0.5 and meets him on the
        // upper floor at 0 as well as on the lower one at -3.
        begin(profile, trigger(R"(name="Spikes" tag="Enemy" at="12 -1")", "4 3"));
        hero->magnet = true;
        ASSERT_TRUE(reaches(State::wasted));
        driver.run(3);
        EXPECT_EQ(log->endings, "failed;");
        // A power that ends is reported with its code negated: the magnet is 1, so dying with it
        // sends -1.
        EXPECT_EQ(log->powerUps, std::vector{-1});
        EXPECT_NEAR(feet().y, profile == flat ? 0 : -3, 0.1f);
        EXPECT_TRUE(hero->at("Particles/HolderKillStars").active());
    }
}

TEST_F(HeroEndings, AnAirDeathOffersAContinueThatIsSafeForThreeSeconds) {
    begin(flat, spikes(6, 9) + spikes(30) + spikes(70));
    // Twenty frames of press lift him about 10 units, enough to meet the spikes that hang at
    // height 9.
    hold(20);
    ASSERT_TRUE(reaches(State::wasted));
    driver.run(3);
    EXPECT_EQ(log->endings, "offer;");
    EXPECT_FALSE(MonkeyController2D::canRespawnThings);

    hero->SetInvincible();
    // Three seconds at 16 units a second are 48 units, so the spikes at 30 are passed under
    // protection, while those at 70 must kill him again.
    EXPECT_TRUE(passes(50));
    EXPECT_TRUE(hero->animator->isIn("Running"));
    EXPECT_TRUE(MonkeyController2D::canRespawnThings);
    EXPECT_TRUE(reaches(State::wasted));
}

TEST_F(HeroEndings, AShieldTakesOneHit) {
    begin(flat, trigger(R"(name="Shield_collect" at="5 2")") + spikes(15) + spikes(45));
    ASSERT_TRUE(reaches(State::wasted));
    EXPECT_GT(feet().x, 40);
    EXPECT_EQ(log->powerUps, (std::vector{3, -3}));
    EXPECT_TRUE(sceneObject("Spikes").get<Collider2D>().enabled());
    EXPECT_FALSE(findObject("Shield_collect"));
    // From the shield at 5 to the spikes at 45 he runs about 2.4 seconds; with these 3.5 the
    // pick-up has had nearly six seconds to come back.
    driver.run(3.5f);
    EXPECT_TRUE(findObject("Shield_collect"));
}

TEST_F(HeroEndings, AFinishAfterTheDeathWasShownWaitsForTheContinue) {
    begin(flat, spikes(6, 9));
    hold(20);
    driver.run(4);
    hero->Finish();
    driver.run(6);
    EXPECT_EQ(log->endings, "offer;");
    hero->SetInvincible();
    // Finish is not called again: the earlier call is kept through the offer and takes effect once
    // he continues.
    driver.run(6);
    EXPECT_EQ(log->endings, "offer;win;");
}

TEST_F(HeroEndings, AfterTheDanceHeRunsOffAtTwiceHisSpeed) {
    begin();
    const float speed = hero->startSpeedX;
    step(30);
    // Both speeds go up by 2 during the run. Were the run-off taken from the raised speed, it
    // would be 4 faster, outside the tolerance of 1.5 below.
    hero->startSpeedX = hero->maxSpeedX += 2;
    hero->Finish();
    ASSERT_TRUE(driver.runUntil([&] { return hero->body().velocity().x == 0; }, 1));
    const float dancedAt = feet().x;
    driver.run(2);
    EXPECT_NEAR(feet().x, dancedAt, 0.01f) << "he dances on the spot";
    driver.run(0.6f);
    EXPECT_NEAR(hero->body().velocity().x, 2 * speed, 1.5f) << "of the run's first speed, less what friction takes";
    driver.run(1);
    EXPECT_EQ(log->endings, "win;");
}

// Whatever he is doing when the end comes, and whatever he meets afterwards.
TEST_F(HeroEndings, EveryRunEndsExactlyOnce) {
    const std::string course = platform(12, 7, 12) + platform(14, 13, 8) + platform(30, 3, 8) + liana(34, 12) +
                               liana(48, 10) + R"(<use prefab="props/Mushroom" kind="spring" at="42 0"/>)" +
                               wall(72, 16) + R"(<use prefab="run/BounceWall" at="61 6" height="8"/>)" +
                               trigger(R"(name="Marker" tag="SaZidaNaZid" at="40 10")", "1 40") +
                               trigger(R"(name="Marker" tag="SaZidaNaZid" at="56 10")", "1 40");
    RandomStream random;
    std::vector<State> seen;
    for (int run = 0; run < 120; ++run) {
        begin("-60 0, 8 0, 20 4, 26 4, 26 -4, 38 -4, 38 0, 400 0", course);
        const auto play = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                // About one frame in twelve toggles the pointer, pressing anywhere across both
                // halves; a held pointer now and then swipes down instead, which asks for a swoop.
                if (random.range(0, 12) == 0) {
                    const Vec2 point(random.range(1.f, 1200.f), 400);
                    input().pointerHeld ? driver.release() : driver.press(point);
                } else if (input().pointerHeld && random.range(0, 90) == 0) {
                    driver.move(input().pointer - Vec2(0, 80));
                }
                step();
                // The lowest ground lies at -4, which leaves half a unit for sinking in. A failed
                // ASSERT leaves this lambda, not the whole test.
                ASSERT_GT(feet().y, -4.5f) << "fell through the ground in run " << run;
                ASSERT_TRUE(hero->isOutOfPlay() || Camera::main().view().contains(feet() + Vec2(0, 2)))
                    << "left the view in run " << run;
            }
        };
        play(random.range(10, 420));
        seen.push_back(hero->state);
        // Read before the calls below change the state, since it decides which death fits and
        // which ending is expected.
        const bool finishes = run % 2 == 0, running = hero->state == State::running;
        if (finishes) {
            // A death in the same frame as the finish, before it has been shown, still counts as a
            // win. The second round of calls after 20 frames must add nothing to the log.
            if (run % 6 == 0) hero->majmunUtepanULetu();
            hero->Finish();
            play(20);
            hero->Finish();
            hero->majmunUtepanULetu();
        } else {
            running ? hero->majmunUtepan() : hero->majmunUtepanULetu();
        }
        play(420);
        ASSERT_EQ(log->endings, finishes ? "win;" : running ? "failed;" : "offer;") << "run " << run;
    }
    // Guards the test itself: if the random play seldom stopped in one of these states, the
    // endings would go unchecked there.
    for (const State state : {State::running, State::jumped, State::lijana, State::saZidaNaZid})
        EXPECT_GE(std::ranges::count(seen, state), 4) << static_cast<int>(state);
}
