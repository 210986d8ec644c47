/*
 * Plays levels with their full interface: the start, the boss, the clock's steps, pausing, deaths
 * and continues, power-ups and cards. A test opens a level and taps the start itself, or calls
 * begin(), then puts enemies and pick-ups ahead of the running hero. Scripts carry the taps and
 * the checks of the interface, while the hero, the manager and the static counters are read
 * directly. Much hangs on aktivnoVreme, the run's clock, which stands still in a pause and under
 * the continue offer.
 */
#include "engine/render/Camera.h"
#include "gameplay/BossScript.h"
#include "gameplay/LevelFactory.h"
#include "gameplay/LevelTest.h"
#include "progress/StoredKeys.h"
#include "ui/Popup.h"

namespace {

using State = MonkeyController2D::State;

class LevelRunTest : public LevelTest {
protected:
    void putBaboonAhead(float distance) {
        putAhead(R"(prefab="enemies/Baboon")", distance).findBelow("_MajmunceNadrlja")->send("ResetujBabuna");
    }

    // Half a second is enough to run the 4 units to the power-up, so it has been collected when
    // this returns.
    void pickUp(std::string_view kind) {
        putAhead(fmt::format(R"(prefab="pickups/PowerUp" kind="{}")", kind), 4, 2);
        driver.run(0.5f);
    }

    // Two seconds carry the hero past the coin. At height 2 it is taken in passing; at height 9 it
    // is missed unless a magnet is on.
    void runThroughCoin(float height) {
        putAhead(R"(prefab="pickups/Coin")", 16, height);
        driver.run(2);
    }

    bool paused() const { return Popup::of(driver.object("PAUSE HOLDER")).isOpen(); }
};

TEST_F(LevelRunTest, SpaceStartsExactlyAsTheTapDoes) {
    // Gives the opened level a distance mission, which the check of misijaSaDistance relies on.
    MissionManager::missions[1].distance = 500;
    for (const char* start : {R"(tap "GO screen")", "key space"}) {
        SCOPED_TRACE(start);
        open(2);
        EXPECT_FALSE(Manage::pauseEnabled);
        script(start);
        driver.run(1);
        EXPECT_EQ(hero().state, State::running);
        EXPECT_TRUE(hero().measureDistance && hero().misijaSaDistance && Manage::pauseEnabled);
        EXPECT_NEAR(manage().aktivnoVreme, 1, 0.1);
        script("expect active \"GO screen\" no \n expect reach \"Power_Magnet Interface\" yes");
        // The cards can be reached one second into the run and are gone by about the fourth.
        driver.run(3.1f);
        script(R"(expect active "POWERS HOLDER" no)");
    }
}

TEST_F(LevelRunTest, ABossStageCallsTheBossInAndBringsNoCards) {
    open(20);
    // Set between opening and the tap, so that the start of the run already finds it.
    StagesParser::bossStage = true;
    driver.tap("GO screen");
    script(R"(expect active "POWERS HOLDER" no)");
    ASSERT_TRUE(driver.runUntil([] { return hero().state == State::running; }));
    // The first speed step comes at 20 s, so this shows that the boss is given the hero's new
    // speed as well.
    ASSERT_TRUE(driver.runUntil([] { return manage().aktivnoVreme > 20; }));
    EXPECT_EQ(BossScript::Instance()->maxSpeedX, hero().maxSpeedX);
}

// A step that comes while the hero lies beaten gives the boss the hero's running speed, not the nothing that the hero
// has for the moment: otherwise the boss stands until the next step, whatever the continue brings.
TEST_F(LevelRunTest, ASpeedStepWhileTheHeroIsDownLeavesTheBossAtTheHerosRunningSpeed) {
    open(20);
    StagesParser::bossStage = true;
    driver.tap("GO screen");
    // Stops just short of the step at 20 s. After this death on the ground the clock runs on, so
    // the step falls while the hero is down.
    ASSERT_TRUE(driver.runUntil([] { return manage().aktivnoVreme >= 19.95f; }, 30));
    hero().majmunUtepan();
    ASSERT_TRUE(driver.runUntil([] { return manage().aktivnoVreme > 20; }));
    // Guards the test itself: had the hero recovered already, the checks below would prove
    // nothing.
    ASSERT_LT(hero().maxSpeedX, 2) << "the step came while the hero was down";
    EXPECT_EQ(BossScript::Instance()->maxSpeedX, hero().startSpeedX);
    EXPECT_GT(BossScript::Instance()->maxSpeedX, 0);
}

TEST_F(LevelRunTest, TheClockRaisesDifficultyTwiceAndSpeedEightTimes) {
    begin();
    const float speed = hero().maxSpeedX;
    const int first = LevelFactory::instance->overallDifficulty;
    // Each mark gives the run's seconds, the speed steps taken so far and the difficulty. Just
    // before 55 s two steps have passed and the difficulty is still the first one; just after, it
    // is 11, and by 70.1 s it is 16 with a third step. The marks must rise, since one run goes
    // through them all.
    const struct {
        float seconds;
        int steps, difficulty;
    } marks[] = {{19.9f, 0, first}, {20.1f, 1, first}, {54.9f, 2, first}, {55.1f, 2, 11}, {70.1f, 3, 16}, {190, 8, 16}};
    for (const auto& mark : marks) {
        SCOPED_TRACE(mark.seconds);
        ASSERT_TRUE(driver.runUntil([&] { return manage().aktivnoVreme >= mark.seconds; }, 200));
        EXPECT_EQ(hero().maxSpeedX, speed + mark.steps);
        EXPECT_EQ(LevelFactory::instance->overallDifficulty, mark.difficulty);
    }
}

TEST_F(LevelRunTest, ASpeedStepDuringAWallJumpLeavesTheHeroAtTheLevelsSpeed) {
    begin();
    const float speed = hero().startSpeedX;
    // Leaves about a second and a half to reach the wall, so that the speed step at 20 s falls
    // within the jump.
    ASSERT_TRUE(driver.runUntil([] { return manage().aktivnoVreme >= 18.5f; }, 20));
    putAhead(R"(prefab="run/BounceWall" height="24")", 12);
    ASSERT_TRUE(driver.runUntil([] { return hero().state == State::saZidaNaZid; }));
    driver.run(0.5f);
    driver.tapAt(Screen::size() / 2.f);
    // The raised startSpeedX shows that the step has come, while maxSpeedX is still negative
    // because the hero is flying back from the wall. On landing it must take up the raised speed,
    // neither the old one nor the one of the jump.
    ASSERT_TRUE(driver.runUntil([&] { return hero().startSpeedX > speed; }));
    ASSERT_LT(hero().maxSpeedX, 0) << "the step came during the wall jump";
    ASSERT_TRUE(driver.runUntil([] { return hero().state == State::running; }));
    driver.run(0.3f);
    EXPECT_EQ(hero().maxSpeedX, speed + 1);
    EXPECT_NEAR(hero().body().velocity().x, speed + 1, 0.01f);
}

TEST_F(LevelRunTest, TheTutorialRunEndsByTheClock) {
    // An unseen tutorial turns the level into the tutorial run.
    StagesParser::odgledaoTutorial = 0;
    begin();
    driver.run(34.5f);
    EXPECT_EQ(hero().state, State::running);
    script("tap \"Button Next_Win\" \n expect key OdgledaoTutorial 1#2 \n expect key VecPokrenuto 1");
    EXPECT_EQ(StagesParser::loadingTip, 2);
}

TEST_F(LevelRunTest, ButtonAndBackKeyPauseAndResume) {
    open();
    script("key back");
    EXPECT_FALSE(paused()) << "not before the start";
    driver.tap("GO screen");
    // Each way of pausing is tried with each way of resuming, four pairs in one run.
    for (const char* pause : {R"(tap "Pause Button")", "key back"})
        for (const char* resume : {R"(tap "Play Button_Pause")", "key back"}) {
            driver.run(1);
            script(pause);
            const float clock = manage().aktivnoVreme, x = hero().object().position().x;
            driver.run(2);
            EXPECT_TRUE(paused());
            // Two seconds passed for the driver, yet neither the clock nor the hero may have
            // moved.
            EXPECT_EQ(manage().aktivnoVreme, clock);
            EXPECT_EQ(hero().object().position().x, x);

            script(resume);
            step(10);
            EXPECT_FALSE(paused());
            EXPECT_EQ(hero().state, State::running) << "the tap is no jump";
            EXPECT_GT(hero().object().position().x, x + 1);
        }
}

TEST_F(LevelRunTest, ALostFocusPausesOnlyARunThatIsGoingOn) {
    open();
    script("pause \n resume");
    EXPECT_FALSE(paused()) << "not before the start";
    driver.tap("GO screen");
    driver.run(1);
    // The game loses its focus and gets it back; the pause must still be there afterwards.
    script("pause \n resume");
    EXPECT_TRUE(paused());
    EXPECT_EQ(Time::scale(), 0);
    script(R"(tap "Play Button_Pause")");
    step(40);
    EXPECT_FALSE(paused());

    dieInTheAir();
    script("pause \n resume");
    EXPECT_FALSE(paused()) << "the continue offer stays as it is";
    script(R"(expect reach "Button Play_Revive" yes)");
}

TEST_F(LevelRunTest, AStompScoresAndTheRunGoesOn) {
    begin();
    driver.run(1);
    // The distance is matched to the tap that follows: the jump comes down on the baboon.
    putBaboonAhead(7);
    driver.tapAt(Screen::size() / 2.f);
    driver.run(2);
    EXPECT_EQ(Manage::baboonsKilled, 1);
    EXPECT_EQ(hero().state, State::running);
    EXPECT_GT(Manage::points, 0);
    script(fmt::format(R"(expect text "PTS Number" {})", Manage::points));
}

TEST_F(LevelRunTest, AShieldTakesOneHitAndTheNextIsAGroundDeath) {
    begin();
    pickUp("shield");
    script("expect active Monkey/Shield yes");
    putBaboonAhead(10);
    driver.run(3);
    EXPECT_EQ(hero().state, State::running);
    script("expect active Monkey/Shield no");

    // Gives the run something to lose, so that the empty store at the end has a meaning.
    Manage::coinsCollected = 40;
    putBaboonAhead(10);
    // Once the failure is shown, the back key must not open the pause.
    script("until reach \"Button Restart_Failed\" yes \n key back");
    EXPECT_FALSE(paused());
    EXPECT_EQ(store().getInt(StoredKeys::coins), 0) << "a failed run pays nothing";
}

TEST_F(LevelRunTest, AnAirDeathIsContinuedForABanana) {
    // One coin more than the price, because exactly the price buys nothing. The purchase leaves 1
    // coin and 1 banana, and the continue uses up the banana.
    StagesParser::currentMoney = StagesParser::bananaCost + 1;
    begin();
    dieInTheAir();
    const float clock = manage().aktivnoVreme;
    driver.run(2);
    EXPECT_EQ(manage().aktivnoVreme, clock);

    script(R"(tap "Button Play_Revive")");
    EXPECT_EQ(hero().state, State::wasted) << "no banana yet";
    driver.run(2);
    EXPECT_EQ(manage().aktivnoVreme, clock) << "the offer is still up";
    script(R"(expect reach "Pause Button" no)");
    script(R"(tap "Button Buy Banana"
              expect key TotalMoney 1
              expect key TotalBananas 1
              tap "Button Play_Revive"
              expect key TotalBananas 0
              wait 4
              expect reach "Pause Button" yes)");
    EXPECT_EQ(hero().state, State::running);

    dieInTheAir();
    // At the second offer the back key declines, which leads to the failure.
    script("key back \n until reach \"Button Restart_Failed\" yes");
}

TEST_F(LevelRunTest, ExactlyThePriceBuysNoBananaButOffersAVideo) {
    StagesParser::currentMoney = StagesParser::bananaCost;
    begin();
    dieInTheAir();
    // The refused purchase opens the video offer in place of the continue. Cancelling the video
    // returns to the continue, and only the second cancel ends the run.
    script(R"(tap "Button Buy Banana"
              expect active "Button Play_Revive" no
              expect active "Popup za Keep Playing/WatchVideo" yes
              tap "Button Cancel_Video"
              expect active "Button Play_Revive" yes
              tap "Button Cancel"
              until reach "Button Restart_Failed" yes)");
    EXPECT_EQ(StagesParser::currentMoney, StagesParser::bananaCost);
    EXPECT_EQ(StagesParser::currentBananas, 0);
}

TEST_F(LevelRunTest, DoubleCoinsCountTwiceUntilADeath) {
    begin();
    runThroughCoin(2);
    pickUp("double_coins");
    runThroughCoin(2);
    // One coin before the power-up and one doubled after it: 1 + 2 = 3.
    script("expect text CoinsGamePlayText 3");
    const Object& icon = driver.object("DoubleCoins Icon Holder/Icon Animation");
    EXPECT_FLOAT_EQ(icon.localScale().x, 1);
    dieInTheAir();
    EXPECT_FALSE(manage().PowerUp_doubleCoins);
    // The death also shrinks the icon away, not just the effect.
    EXPECT_LT(icon.localScale().x, 0.01);
}

TEST_F(LevelRunTest, AMagnetPullsCoinsForNineteenSecondsFromTheLastPickup) {
    begin();
    runThroughCoin(9);
    EXPECT_EQ(Manage::coinsCollected, 0);
    pickUp("magnet");
    runThroughCoin(9);
    EXPECT_EQ(Manage::coinsCollected, 1);

    // The second one comes while the first is blinking.
    driver.run(15.8f);
    // At most 0.5 + 2 + 15.8 = 18.3 s have passed since the first pick-up, so it is still working.
    // The time now starts over: the magnet pulls after 18.9 s and is off at 19.1 s.
    manage().ApplyPowerUp(Manage::Magnet);
    driver.run(18.9f);
    script("expect active Monkey/CoinMagnet yes \n wait 0.2 \n expect active Monkey/CoinMagnet no");
}

TEST_F(LevelRunTest, CardsAreUsedBoughtOrRefused) {
    // One shield is in stock, so its card costs nothing. The magnet has to be bought, which leaves
    // exactly the price of the double coins, and that card is refused.
    StagesParser::powerup_shields = 1;
    StagesParser::currentMoney = StagesParser::cost_magnet + StagesParser::cost_doublecoins;
    begin();
    script(R"(tap "Power_Shield Interface"
              expect key PowerUps 0#0#0
              expect text "Power_Shield Interface/Number" 0
              expect reach "Power_Shield Interface" no
              tap "Power_Magnet Interface"
              tap "Power_Double Coins Interface"
              wait 1)");
    EXPECT_TRUE(hero().activeShield && manage().PowerUp_shield && hero().magnet);
    EXPECT_FALSE(hero().doublecoins || manage().PowerUp_doubleCoins) << "exactly the price is not enough";
    EXPECT_EQ(store().getInt(StoredKeys::coins), StagesParser::cost_doublecoins);
    script(fmt::format(R"(expect text "Cards/CoinsHolder/Coins/Coins Number" {})", StagesParser::cost_doublecoins));
}

}  // namespace
