/*
 * Lets the hero run through pick-ups laid in his way and checks their pay, their messages and how
 * long their effects last. Points and diamonds are read from the manager's counters, the powers
 * from the message log.
 */
#include "engine/render/Renderer.h"
#include "gameplay/HeroTest.h"
#include "gameplay/Manage.h"
#include "progress/StagesParser.h"

using HeroPickups = HeroTest;

TEST_F(HeroPickups, PayWhatTheyAreWorthAndComeBack) {
    begin(flat, R"(<use prefab="pickups/Diamond" colour="blue" at="6 2"/>
                   <use prefab="pickups/Banana" at="12 2"/>
                   <use prefab="pickups/PowerUp" kind="magnet" at="18 2"/>
                   <use prefab="pickups/PowerUp" kind="double_coins" at="24 2"/>)");
    // Compared with the stored total afterwards, so the test does not depend on how many bananas
    // the player starts with.
    const int bananas = StagesParser::currentBananas;
    ASSERT_TRUE(passes(26));
    EXPECT_EQ(Manage::points, 250);
    EXPECT_EQ(Manage::blueDiamonds, 1);
    script(fmt::format("expect key TotalBananas {}", bananas + 1));
    EXPECT_EQ(log->powerUps, (std::vector{1, 2}));
    EXPECT_FALSE(findObject("Banana_collect"));
    driver.run(6);
    EXPECT_TRUE(findObject("Banana_collect"));
}

TEST_F(HeroPickups, TwoFogsInARowClearCompletely) {
    begin(flat, R"(<use prefab="pickups/Fog" at="10 2"/><use prefab="pickups/Fog" at="50 2"/>)");
    const auto& fog = Camera::main().get<Renderer>("FogOfWar");
    const float narrow = fog.object().localScale().x;
    // The fogs are met about 0.6 and 3.1 seconds into the run. After 8 seconds the second is some
    // five seconds old and still at full width; three seconds later it must be gone, with the
    // width back as it was.
    driver.run(8);
    EXPECT_TRUE(fog.enabled());
    EXPECT_NEAR(fog.object().localScale().x, 12, 0.01f);
    driver.run(3);
    EXPECT_FALSE(fog.enabled());
    EXPECT_NEAR(fog.object().localScale().x, narrow, 0.01f);
}
