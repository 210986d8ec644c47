/*
 * Checks that the hero's particle effects start with the moves they belong to, and not earlier.
 * Each part starts a new run, brings about one move with the fixture's helpers and then counts the
 * live particles of the emitters under "Particles". The wall sparks have a test of their own,
 * which looks at where they fly rather than when.
 */
#include "engine/render/ParticleSystem.h"
#include "gameplay/HeroTest.h"

using HeroParticles = HeroTest;

// The clips raise the effects of `MonkeyParticles` as the moves happen.
TEST_F(HeroParticles, EachEffectComesWithItsMove) {
    const auto emitter = [&](std::string_view name) -> ParticleSystem& {
        return hero->get<ParticleSystem>(fmt::format("Particles/{}", name));
    };
    const auto shows = [&](std::string_view name) { return emitter(name).particleCount() > 0; };
    const auto showsWithin = [&](std::string_view name, float seconds) {
        return driver.runUntil([&] { return shows(name); }, seconds);
    };

    begin();
    hero->DupliSkok = true;
    step(20);
    hold(5);
    step(10);
    // The first jump must not raise the stars, or their showing after the second press would prove
    // nothing.
    EXPECT_FALSE(shows("DoubleJumpStars"));
    driver.press(rightHalf);
    EXPECT_TRUE(showsWithin("DoubleJumpStars", 0.1f));
    EXPECT_TRUE(shows("DoubleJumpFlash"));
    driver.release();

    begin(flat, liana(20, 12));
    EXPECT_TRUE(passes(13));
    driver.press(rightHalf);
    EXPECT_FALSE(shows("GrabDust"));
    ASSERT_TRUE(reaches(State::lijana));
    EXPECT_TRUE(showsWithin("GrabDust", 0.1f));
    driver.release();

    begin(flat, trigger(R"(name="Spikes" tag="Enemy" at="12 1")", "4 2"));
    ASSERT_TRUE(reaches(State::wasted));
    EXPECT_TRUE(showsWithin("DeathStars", 0.1f));
    // The order matters here: the stars belong to the hit, the drag to the skid after it, so the
    // drag may not show yet.
    EXPECT_FALSE(shows("Drag"));
    EXPECT_TRUE(showsWithin("Drag", 0.6f)) << "as he skids on his bottom";

    begin(flat, spikes(6, 9));
    hold(20);
    ASSERT_TRUE(reaches(State::wasted));
    EXPECT_TRUE(showsWithin("HitSparks", 0.1f));
    EXPECT_TRUE(shows("HitSmoke"));
    EXPECT_FALSE(shows("Blast"));
    EXPECT_TRUE(showsWithin("Blast", 3)) << "as he crashes to the ground";
    // Two more seconds let the sparks die out. A count above zero would mean that the tumbling had
    // raised them again.
    driver.run(2);
    EXPECT_EQ(emitter("HitSparks").particleCount(), 0) << "once, though he tumbles on";
}

// Sliding down a wall on his right, and then down one on his left, he throws sparks from the hand on the wall, away
// from it and in front of himself.
TEST_F(HeroParticles, WallSparksFlyAwayFromEitherWall) {
    begin(flat, wall(30, 24) + R"(<use prefab="run/BounceWall" at="19 6" height="30"/>)");
    const auto& sparks = hero->get<ParticleSystem>("PrinceGorilla/WallSparks");
    // fromWall is the direction in which the sparks should go: -1 from a wall on his right, 1 from
    // one on his left. Sparks centred 0.5 to the left of the hand give -0.5 * -1 = 0.5, which
    // passes.
    const auto expectSparksAway = [&](float fromWall, std::string_view side) {
        SCOPED_TRACE(side);
        step(15);
        ASSERT_EQ(hero->state, State::saZidaNaZid);
        ASSERT_GT(sparks.particleCount(), 3);
        const float hand = sparks.object().position().x, flown = sparks.bounds().centre().x - hand;
        EXPECT_GT(flown * fromWall, 0.3f) << "the sparks' middle is " << flown << " from the hand";
        EXPECT_LT(sparks.object().position().z, hero->object().position().z);
    };

    ASSERT_TRUE(reaches(State::saZidaNaZid));
    expectSparksAway(-1, "right-hand wall");
    hold(2);
    // Both conditions are needed, so that the sparks are measured in the slide down the next wall
    // and not during the leap towards it.
    ASSERT_TRUE(driver.runUntil([&] { return hero->state == State::saZidaNaZid && hero->inAir == false; }, 3));
    expectSparksAway(1, "left-hand wall");
}
