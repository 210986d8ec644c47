/*
 * Plays the older manager through its interface, from the start screen to the win table, the
 * failure, the pause and the shop. Tests open a level by number, tap named objects, and read the
 * outcome from the manager, the statics of StagesParser, Progress and the store. Tests about the
 * win table alone skip the run with winWith(). StagesParser::saving signals that the stars have
 * been reached, so it has to be false before a win is awaited.
 */
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "gameplay/HeroController.h"
#include "gameplay/legacy/ManageFull.h"
#include "progress/Progress.h"
#include "support/EngineTest.h"
#include "ui/SceneIndex.h"

namespace {

/// A short level with three keys, run by the older manager and the backup hero.
class OlderManagerTest : public EngineTest {
protected:
    OlderManagerTest() {
        driver.boot();
        // The money is static and would otherwise carry over from one test to the next.
        StagesParser::currentMoney = 0;
    }

    /// Level `number` of the first world, up to its start screen.
    void open(int number = 5) {
        // Levels are numbered from 1 here but selected from 0: open(5) selects index 4, which is
        // also the index for Progress::level. The same scene serves every number.
        Progress::selectLevel(0, number - 1);
        driver.openScene("OlderLevel");
    }
    static ManageFull& manager() { return sceneObject("_GameManager").get<ManageFull>(); }
    static HeroController& hero() { return taggedObject("Monkey").get<HeroController>(); }
    /// Shown or not.
    static Object& part(std::string_view name) {
        Object* found = sceneObject("_GameManager").findBelow(name);
        // Throwing names the missing part in the test's failure, where following the null pointer
        // would tell nothing.
        if (!found) throw std::runtime_error(fmt::format("no {} in the interface", name));
        return *found;
    }
    static std::string text(std::string_view name) { return part(name).get<TextMesh>().text(); }
    bool reachesStars() {
        return driver.runUntil([] { return StagesParser::saving; }, 10);
    }
    /// Straight to the win table with these keys and coins.
    void winWith(int keys, int coins) {
        // Needs an opened level. Keys go through KeyCollected() one at a time, so the manager does
        // its own counting, while the coins are simply written. The saving flag is cleared before
        // the win screen, as an earlier win may have left it set.
        for (int key = 0; key < keys; ++key) manager().KeyCollected();
        manager().coinsCollected = coins;
        StagesParser::saving = false;
        manager().ShowWinScreen();
        step();
    }
};

TEST_F(OlderManagerTest, PlaysALevelToAStoredResult) {
    open();
    EXPECT_EQ(Camera::main().size, 15);
    EXPECT_EQ(hero().state, HeroController::State::idle);
    driver.tap("GO screen");
    EXPECT_EQ(hero().state, HeroController::State::running);
    driver.tap("PowersCardShield");
    EXPECT_TRUE(manager().PowerUp_shield);
    EXPECT_TRUE(hero().activeShield);
    EXPECT_EQ(sceneObject("PowersCardShield").at("Counts/Count").get<TextMesh>().text(), "0");

    StagesParser::saving = false;
    ASSERT_TRUE(driver.runUntil([] { return part("HolderFinish").active(); }, 15));
    EXPECT_EQ(manager().keysCollected, 3);
    // Three keys need no purchase.
    EXPECT_FALSE(part("PriceHolder").activeSelf());
    ASSERT_TRUE(reachesStars());
    EXPECT_EQ(manager().starsGained, 1);
    // The stored text holds the level number, its stars and its points. Level 5 has index 4, and
    // winning it opens index 5.
    EXPECT_EQ(Progress::level(4).toString(), "5#1#0");
    EXPECT_TRUE(Progress::level(5).isOpen());
}

TEST_F(OlderManagerTest, TheGamesOwnHeroAndCoinsEarnTheThirdStar) {
    // Selects the same level as open() does by default, but plays it in a scene with coins.
    Progress::selectLevel(0, 4);
    driver.openScene("OlderLevelWithCoins");
    driver.tap("GO screen");
    StagesParser::saving = false;
    ASSERT_TRUE(driver.runUntil([] { return part("HolderFinish").active(); }, 20));
    // 95 coins lie above the 90 needed for the third star.
    EXPECT_EQ(manager().coinsCollected, 95);
    EXPECT_EQ(sceneObject("TextCoins").get<TextMesh>().text(), "95");
    ASSERT_TRUE(reachesStars());
    EXPECT_EQ(manager().starsGained, 3);
    EXPECT_GT(manager().collectedPoints, 0);
    EXPECT_EQ(Progress::level(4).toString(), fmt::format("5#3#{}", manager().collectedPoints));
}

TEST_F(OlderManagerTest, StarsFollowTheCoinsOfTheRun) {
    // The pairs sit on both sides of each limit: 69 coins still give one star and 70 give two, 89
    // give two and 90 give three.
    const struct { int coins, stars; } cases[] = {{0, 1}, {69, 1}, {70, 2}, {89, 2}, {90, 3}};
    for (const auto& [coins, stars] : cases) {
        SCOPED_TRACE(coins);
        open();
        winWith(3, coins);
        ASSERT_TRUE(reachesStars());
        EXPECT_EQ(manager().starsGained, stars);
        EXPECT_EQ(part("FinishStar3").child(0).activeSelf(), stars == 3);
    }
}

TEST_F(OlderManagerTest, MissingKeysCostTheShownPriceOrNothingHappens) {
    open();
    winWith(2, 0);
    // Two of three keys were brought, so one is missing and costs 800.
    EXPECT_EQ(text("TextKeyPrice1"), "800");
    EXPECT_EQ(text("TextKeyPrice2"), "800");
    // Unpaid, the table waits: the stars do not come by themselves.
    driver.run(2);
    EXPECT_FALSE(StagesParser::saving);

    // Too few coins: the price stays, and so does the table.
    StagesParser::currentMoney = 799;
    driver.tap("FinishKeyPrice");
    driver.run(3);
    EXPECT_EQ(StagesParser::currentMoney, 799);
    EXPECT_FALSE(StagesParser::saving);
    EXPECT_TRUE(sceneObject("FinishKeyPrice").get<BoxCollider>().enabled());

    StagesParser::currentMoney = 1000;
    driver.tap("FinishKeyPrice");
    // The button is switched off by the very tap that pays, before the stars come. The price
    // leaves 1000 - 800 = 200, both in memory and in the store.
    EXPECT_FALSE(sceneObject("FinishKeyPrice").get<BoxCollider>().enabled());
    ASSERT_TRUE(reachesStars());
    EXPECT_EQ(StagesParser::currentMoney, 200);
    script("expect key TotalMoney 200");
    EXPECT_EQ(sceneObject("FinishKeyHole3_").child(1).localScale(), Vec3(0));
}

TEST_F(OlderManagerTest, MoreThanThreeKeysCountAsThree) {
    open();
    winWith(5, 0);
    EXPECT_EQ(manager().keysCollected, 3);
    EXPECT_EQ(text("TextKeyPrice1"), "0");
    // With nothing to pay, the stars come without a tap.
    ASSERT_TRUE(reachesStars());
}

TEST_F(OlderManagerTest, TheNextButtonGoesOnInTheWorldAndThenToItsMap) {
    // Level 20 has index 19, and the next button leads from it to the map without moving the
    // index.
    open(20);
    winWith(3, 0);
    driver.tap("ButtonPlay1");
    script(fmt::format("until scene {}", SceneIndex::islandMap(0)));
    EXPECT_EQ(StagesParser::currStageIndex, 19);

    open(7);
    winWith(3, 0);
    driver.tap("ButtonPlay1");
    // From level 7, index 6, the button moves on to index 7 at once, before the scene changes.
    EXPECT_EQ(StagesParser::currStageIndex, 7);
    script("until scene 2");
}

TEST_F(OlderManagerTest, ADeathShowsTheFailureWhoseButtonsLeaveAfterTheirClick) {
    open();
    // Kept to show that a failed run leaves the stored levels untouched.
    const std::string before = store().getString("AllLevels");
    driver.tap("GO screen");
    driver.run(1);
    taggedObject("Monkey").send("majmunUtepan");
    ASSERT_TRUE(driver.runUntil([] { return part("HolderFailed").active(); }, 3));
    driver.tap("FailedMainHole");
    // The button's own click, 0.2 s, comes first.
    EXPECT_EQ(Scenes::name(), "OlderLevel");
    script(fmt::format("until scene {}", SceneIndex::islandMap(0)));
    EXPECT_EQ(store().getString("AllLevels"), before);
}

TEST_F(OlderManagerTest, TheShopOverThePauseKeepsTheHeroFrozenUntilPlay) {
    open();
    driver.tap("GO screen");
    driver.run(1);
    driver.tap("ButtonPause");
    EXPECT_EQ(Time::scale(), 0);
    driver.tap("PauseHoleShop");
    // The shop needs time to run, so the pause's zero time scale is lifted. Holding the hero's top
    // speed at 0 is what keeps it in place meanwhile.
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(hero().maxSpeedX, 0);
    driver.run(1);
    EXPECT_TRUE(sceneObject("HolderFreeCoinsCard").active());
    driver.tap("ShopHeaderOff1");
    EXPECT_TRUE(sceneObject("HolderShopCard").active());
    driver.tap("HolderBack");
    driver.run(1);
    // Leaving the shop leads back to the pause, not into the run, so the speed stays 0 until the
    // play button restores it from startSpeedX.
    EXPECT_FALSE(findObject("_HolderShop"));
    EXPECT_TRUE(sceneObject("HolderPauseScreen").active());
    EXPECT_EQ(hero().maxSpeedX, 0);

    driver.tap("PauseHolePlay");
    driver.run(1);
    EXPECT_EQ(hero().maxSpeedX, hero().startSpeedX);
    EXPECT_FALSE(findObject("HolderPauseScreen"));
    EXPECT_GT(hero().body().velocity().x, 5);
}

}  // namespace
