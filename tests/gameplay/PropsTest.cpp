/*
 * Lets a hero meet coins, bags, barrels, hazards, mushrooms, lianas and the finish line, and
 * checks what each does to the counters, the hero and itself. As a rule meet() or place() supplies
 * the prop, passes(), fly() or reaches() brings the hero on, and the result is read from Manage,
 * the hero's state or the prop's own parts. Whether things return is governed by the static
 * canRespawnThings, which some tests set in the middle of a run.
 */
#include "EncounterTest.h"
#include "engine/render/Renderer.h"
#include "gameplay/BarrelExplode.h"

namespace {

class PropsTest : public EncounterTest {
protected:
    // A collected coin stays in the scene, so whether it can be seen is read from the renderer of
    // its face.
    static bool showsCoin(const Object& coin) { return coin.get<Renderer>("NovcicNovi/Face").enabled(); }
};

TEST_F(PropsTest, ACoinComesBackWhileThingsMayRespawn) {
    for (const bool respawn : {true, false}) {
        const Object& coin = meet("pickups/Coin", R"(at="10 2")");
        place("pickups/Effects", "");
        passes(12);
        EXPECT_EQ(Manage::coinsCollected, 1);
        EXPECT_EQ(Manage::points, 10);
        // Set after the coin was taken, and the outcome still follows it: the flag counts when the
        // coin is due to return, not when it is collected.
        MonkeyController2D::canRespawnThings = respawn;
        driver.run(2);
        EXPECT_FALSE(showsCoin(coin));
        driver.run(3.1f);
        EXPECT_EQ(showsCoin(coin), respawn);
        EXPECT_EQ(coin.get<Collider2D>().enabled(), respawn);
        // The scale is restored in either case, even when the coin stays hidden.
        EXPECT_EQ(coin.at("NovcicNovi").localScale(), Vec3(1));
    }
}

TEST_F(PropsTest, DoubleCoinsDoublesTheCountButNotThePointsOnTheHeadUpDisplay) {
    driver.openScene("LevelStage");
    hero = MonkeyController2D::Instance();
    place("pickups/Coin", R"(at="8 2")");
    place("pickups/PowerUp", R"(kind="double_coins" at="14 2")");
    place("pickups/Coin", R"(at="20 2")");
    step(2);
    hero->state = State::running;
    ASSERT_TRUE(passes(25));
    // The first coin counts once and the one after the power-up twice, 1 + 2 = 3, while each
    // brings 10 points, 20 in all.
    script("expect text Coins/CoinsGamePlayText 3\nexpect text \"PTS Number\" 20");
}

TEST_F(PropsTest, TheMagnetDrawsACoinInAndItReturnsToItsPlace) {
    const Object& coin = meet("pickups/Coin", R"(at="25 10")");
    hero->object().at("CoinMagnet").setActive(true);
    ASSERT_TRUE(driver.runUntil(earnsPoints, 4));
    // The coin started at height 10, so being this near the feet shows that it was drawn to the
    // hero and not met on the way.
    EXPECT_LT(glm::distance(Vec2(coin.position()), feet()), 2);
    driver.run(5.1f);
    EXPECT_EQ(Manage::coinsCollected, 1);
    EXPECT_EQ(Vec2(coin.position()), Vec2(25, 10));
    EXPECT_TRUE(showsCoin(coin));
}

TEST_F(PropsTest, AKeyThatNoManagerCountsIsReported) {
    meet("pickups/Key", R"(at="10 2")");
    passes(20);
    EXPECT_NE(takeLoggedErrors().find("KeyCollected"), std::string::npos);
}

TEST_F(PropsTest, AnEmptiedBagPaysNothing) {
    meet("pickups/CoinBag", R"(size="medium" at="10 2")");
    passes(15);
    // Puts the hero back to run through the same bag again; the 250 coins of the first pass must
    // not grow.
    hero->object().setX(0);
    passes(15);
    EXPECT_EQ(Manage::coinsCollected, 250);
}

TEST_F(PropsTest, ABarrelPaysAgainOnceItIsRenewed) {
    Object& barrel = meet("props/Barrel", R"(at="10 0")");
    for (int round = 1; round <= 20; ++round) {
        const int before = Manage::coinsCollected;
        // The goal is worked out from the barrel's present place, because each round moves it.
        // Points add up over the rounds, to 60 after the third, while the coins vary from 5 to 10
        // a round and are compared with the count before.
        passes(barrel.position().x + 4);
        EXPECT_EQ(Manage::barrelsSmashed, round);
        EXPECT_EQ(Manage::points, 20 * round);
        EXPECT_GE(Manage::coinsCollected - before, 5);
        EXPECT_LE(Manage::coinsCollected - before, 10);
        EXPECT_FALSE(barrel.at("Model/Barrel").active());

        // The barrel is moved ahead of the hero before it is renewed, so the next round can run
        // into it again.
        barrel.setX(feet().x + 10);
        barrel.get<BarrelExplode>().ObnoviBure();
        step(5);
        EXPECT_TRUE(barrel.at("Model/Barrel").active());
        EXPECT_FALSE(barrel.at("Model/BarrelBrokenBottom").active());
    }
}

TEST_F(PropsTest, HazardsKillAndPayNothing) {
    struct Case {
        const char *prefab, *check;
    };
    for (const Case c : {Case{"props/Tnt", "expect state BarrelTNT/Model BarrelBoom"},
                         Case{"props/Plant", "expect state Biljka_mesozder Attack"}, Case{"props/Spikes", ""}}) {
        SCOPED_TRACE(c.prefab);
        meet(c.prefab, R"(at="15 0")");
        EXPECT_TRUE(reaches(State::wasted));
        script(c.check);
        // One sum covers all three counters, none of which may grow through a hazard.
        EXPECT_EQ(Manage::points + Manage::coinsCollected + Manage::barrelsSmashed, 0);
    }
}

TEST_F(PropsTest, TheSpringMushroomCarriesOnlyAHeroInTheAir) {
    // Running over the mushroom on the ground must leave the feet low; only the second part comes
    // down on it from the air.
    meet("props/Mushroom", R"(at="10 0")");
    passes(20);
    EXPECT_LT(feet().y, 0.5f);

    meet("props/Mushroom", R"(at="20 0")");
    fly({18, 6}, {16, -20});
    ASSERT_TRUE(passes(32));
    EXPECT_NEAR(feet().y, 18.5f, 1);
    EXPECT_TRUE(reaches(State::running));
}

TEST_F(PropsTest, ATapOrADeathEndsTheSpringFlight) {
    for (const bool dies : {false, true}) {
        SCOPED_TRACE(dies);
        meet("props/Mushroom", R"(at="20 0")");
        fly({18, 6}, {16, -20});
        ASSERT_TRUE(passes(22));
        if (dies)
            hero->majmunUtepanULetu();
        else
            hold(1);
        // An undisturbed flight is about 18.5 high at x 32, so staying below 16 shows that it was
        // cut short.
        EXPECT_FALSE(driver.runUntil([&] { return feet().y > 16; }, 1));
        EXPECT_TRUE(driver.runUntil([&] { return feet().y < 1; }, 3));
    }
}

TEST_F(PropsTest, ThePoisonMushroomTintsTheSky) {
    meet("props/Mushroom", R"(kind="poison" at="20 0")");
    const auto& sky = build(R"(<Sprite name="Background" image="white"/>)").get<Renderer>();
    fly({18, 6}, {16, -20});
    script("until state \"Main Camera\" CameraMovePoisonMushroom");
    EXPECT_EQ(sky.color, (Color{0.82f, 0.07f, 0.75f, 1}));
    EXPECT_TRUE(reaches(State::running));
}

TEST_F(PropsTest, ALianaSwingsTheHeroAcrossEachTimeItsChunkIsLaid) {
    Object& liana = meet("props/Liana", R"(at="20 6")");
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(reaches(State::lijana));
        ASSERT_TRUE(reaches(State::jumped));
        // The hero lets go 10 further and 4 lower than the liana's own position, near (30, 2) for
        // the first one at (20, 6).
        EXPECT_LT(glm::distance(feet(), Vec2(liana.position()) + Vec2(10, -4)), 1.5f);
        driver.run(3);
        // The same liana is moved ahead and must work again without being built anew.
        liana.setX(feet().x + 20);
    }
}

TEST_F(PropsTest, APictureOutOfViewComesBackOnlyWhileThingsMayRespawn) {
    for (const bool respawn : {true, false}) {
        begin();
        const auto& picture =
            build(R"(<Sprite name="Far" at="70 5" image="run/coin"><CoinVisibility/></Sprite>)").get<Renderer>();
        step(2);
        // At x 70 the picture starts outside the view and is hidden; whether it shows once the
        // hero nears depends on the flag.
        EXPECT_FALSE(picture.enabled());
        MonkeyController2D::canRespawnThings = respawn;
        passes(60);
        EXPECT_EQ(picture.enabled(), respawn);
    }
}

TEST_F(PropsTest, ASpinningPropHopsAgainOnlyAfterLanding) {
    begin();
    const Object& prop = build(R"(<object name="Top" at="-20 0.5">
        <RotationInfinity/><Rigidbody2D mass="10"/><CircleCollider2D/><object name="Model"/></object>)");
    for (int hop = 0; hop < 3; ++hop) {
        EXPECT_TRUE(driver.runUntil([&] { return prop.position().y > 3; }, 5));
        // Having passed height 3, the prop must not get above 4 within 0.3 s, as it would if it
        // were pushed again in the air.
        EXPECT_FALSE(driver.runUntil([&] { return prop.position().y > 4; }, 0.3f));
    }
}

TEST_F(PropsTest, TheFinishLineWinsTheRunOnce) {
    meet("props/FinishLine", R"(at="20 0")");
    driver.run(8);
    // The run goes on well past the line, so a second win would show up in this text.
    EXPECT_EQ(log->endings, "win;");
}

}  // namespace
