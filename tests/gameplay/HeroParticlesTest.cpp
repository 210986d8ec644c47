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
    EXPECT_FALSE(shows("Drag"));
    EXPECT_TRUE(showsWithin("Drag", 0.6f)) << "as he skids on his bottom";

    begin(flat, spikes(6, 9));
    hold(20);
    ASSERT_TRUE(reaches(State::wasted));
    EXPECT_TRUE(showsWithin("HitSparks", 0.1f));
    EXPECT_TRUE(shows("HitSmoke"));
    EXPECT_FALSE(shows("Blast"));
    EXPECT_TRUE(showsWithin("Blast", 3)) << "as he crashes to the ground";
    driver.run(2);
    EXPECT_EQ(emitter("HitSparks").particleCount(), 0) << "once, though he tumbles on";
}
