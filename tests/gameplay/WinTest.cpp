/*
 * Ends levels by winning, failing or pausing and checks what follows: stored stars and points, the
 * scene a button leads to, the request for a rating and the friends' board. Tests prepare a run
 * through static fields such as Manage::points and StagesParser::bonusLevel, which are shared with
 * the game code, then end it and read the result from stored keys, texts or scene numbers. A
 * second fixture wins on a 4:3 screen and looks for pictures that overlap the counters.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "gameplay/FriendsBoard.h"
#include "gameplay/LevelTest.h"
#include "online/FacebookManager.h"
#include "progress/StoredKeys.h"
#include "support/LoopbackServer.h"
#include "ui/SceneIndex.h"

namespace {

class LevelWinTest : public LevelTest {
protected:
    /// Taps a button that leaves the level, and gives the scene it leads to.
    int leaveBy(std::string_view button) {
        // The back key follows the tap at once and must not change where the button leads. Scene 2
        // is passed on the way, and there nivoZaUcitavanje still holds the destination. The time
        // scale must be back at 1 by then, also after a pause.
        driver.tap(button);
        script("key back \n until scene 2");
        EXPECT_EQ(Time::scale(), 1) << button;
        return StagesParser::nivoZaUcitavanje;
    }
};

TEST_F(LevelWinTest, TheWinIsPaidOnceHoweverOftenItIsReached) {
    begin();
    MissionManager::points3Stars = 1000;
    Manage::coinsCollected = 70;
    Manage::points = 250;
    // The hero finishes six times with time running in between, and then both end screens are
    // asked for by name. Still the 70 coins are paid once, and the total stays at 1250: the 250
    // points and 1000 more that the win adds. Paying twice would raise either key.
    for (int i = 0; i < 6; ++i) {
        hero().Finish();
        driver.run(1);
    }
    manage().object().send("ShowWinScreen");
    manage().object().send("showFailedScreen");
    script(R"(until reach "Button Next_Win" yes
              expect active "Popup za LOSE" no
              expect key TotalMoney 70
              expect key TotalPoints 1250
              expect key AllLevels 1#3#1250_2#0#0_*
              expect text "Points Number level win" 1250)");
}

TEST_F(LevelWinTest, TheCountEndsAndTheLevelIsStoredForAnyScore) {
    // Two stars start at 70 percent of the value and three at the full value, so 699 of 1000 gives
    // one star and 700 gives two. A value of 0 counts as 500: 350 is its 70 percent. Even no
    // points at all earn one star.
    const struct {
        int points, value, stars;
    } cases[] = {{0, 1000, 1},    {1, 1000, 1},     {699, 1000, 1}, {700, 1000, 2}, {999, 1000, 2},
                 {1000, 1000, 3}, {90000, 1000, 3}, {0, 0, 1},      {350, 0, 2},    {500, 0, 3}};
    for (int number = 7; const auto& [points, value, stars] : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", points, value));
        open(number);
        // With this time nothing is added to the points, so the stored score equals the one in the
        // table.
        manage().aktivnoVreme = 40.01f;
        win(points, value);
        EXPECT_EQ(Progress::level(number - 1).toString(), fmt::format("{}#{}#{}", number, stars, points));
        // Progress counts from 0, so `number` is the index of the level after the one just won:
        // after level 7 it reads index 7, which is level 8. The increment then makes that level
        // the next case.
        EXPECT_TRUE(Progress::level(number++).isOpen());
        script(fmt::format("expect text \"Points Number level win\" {} \n expect text 3StarsPtsText {}", points,
                           value > 0 ? value : 500));
    }
}

TEST_F(LevelWinTest, OnlyABetterRunChangesWhatIsStored) {
    // Every replay is worth 600, which puts two stars at 420 points and three at 600.
    const auto replay = [&](int number, int points) {
        open(number);
        manage().aktivnoVreme = 50;
        win(points, 600);
    };
    replay(9, 500);
    replay(9, 300);
    // The screen shows the 300 of this run, while the total keeps the better 500 and does not add
    // the two up.
    script("expect text \"Points Number level win\" 300 \n expect key TotalPoints 500");
    EXPECT_EQ(Progress::level(8).toString(), "9#2#500");
    replay(9, 600);
    EXPECT_EQ(Progress::level(8).toString(), "9#3#600");
    // The total becomes 600 + 10, the best of both levels. The key stays at 9 although level 3 was
    // played last.
    replay(3, 10);
    script("expect key TotalPoints 610 \n expect key PoslednjiOdigranNivo 9");
}

TEST_F(LevelWinTest, EachButtonLeavesForItsScene) {
    enum Screen { Paused, Failed, Won };
    // A restart leaves -1 as the scene to load, in place of a scene number.
    const int island = SceneIndex::islandMap(1), thisScene = -1;
    const struct {
        Screen screen;
        const char* button;
        int scene;
    } ways[] = {
        {Paused, "Menu Button_Pause", island},
        {Paused, "Restart Button_Pause", thisScene},
        {Failed, "Button Mapa_Failed", island},
        {Failed, "Button Home_Failed", SceneIndex::mainMenu},
        {Failed, "Button Restart_Failed", thisScene},
        {Won, "Button Mapa_Win", SceneIndex::allMaps},
        {Won, "Button Next_Win", island},
        {Won, "Button Restart_Win", thisScene},
    };
    for (const bool bonus : {false, true})
        for (const auto& [screen, button, scene] : ways) {
            SCOPED_TRACE(fmt::format("{}, bonus {}", button, bonus));
            // Set again for every way out, since leaving may clear the flag, and before the level
            // begins. Level 23 lies on the second island, hence islandMap(1) above.
            StagesParser::bonusLevel = bonus;
            StagesParser::bonusID = 1;
            begin(23);
            if (screen == Paused) driver.tap("Pause Button");
            if (screen == Failed) hero().majmunUtepan();
            if (screen == Won) win();
            EXPECT_EQ(leaveBy(button), scene);
            // The bonus flag survives a restart, which plays the same chest level again, and is
            // cleared by every other way out.
            EXPECT_EQ(StagesParser::bonusLevel, bonus && scene == thisScene);
        }
}

TEST_F(LevelWinTest, ANewWorldAndTheEndOfTheGameComeFirst) {
    // Levels 1 to 19 are stored as won, so winning level 20 completes the first world. The way on
    // is then the map of all worlds, with the second one, index 1, in focus.
    for (int index = 0; index < stagesPerWorld - 1; ++index) Progress::setLevel({index + 1, 3, 100});
    open(20);
    win();
    EXPECT_EQ(leaveBy("Button Next_Win"), SceneIndex::allMaps);
    EXPECT_EQ(StagesParser::worldToFocus, 1);
    EXPECT_FALSE(StagesParser::isJustOpened);

    for (const char* button : {"Button Next_Win", "Button Mapa_Win"}) {
        open(levelCount);
        win();
        EXPECT_EQ(leaveBy(button), SceneIndex::closing);
        // leaveBy stops at scene 2, so the script goes on into the closing scene and out of it
        // before the next pass opens a level.
        script("until scene 18 \n tap Button_Back \n until scene 1");
    }
    StagesParser::bonusLevel = true;
    StagesParser::bonusID = 1;
    open(levelCount);
    win();
    EXPECT_EQ(leaveBy("Button Next_Win"), SceneIndex::islandMap(5)) << "a chest is not the last level";
}

TEST_F(LevelWinTest, TheRatingIsAskedForUntilItsPageHasOpened) {
    // Calls the win screen directly, without a run, and lets it play out until the request for a
    // rating can be tapped.
    const auto winSixthLevel = [&] {
        open(6);
        manage().ShowWinScreen();
        driver.run(5);
    };
    // This answer closes the request without storing AlreadyRated, so the next win asks again.
    winSixthLevel();
    script("tap RateGame2 \n wait 1 \n expect key AlreadyRated absent \n expect reach \"Button Next_Win\" yes");

    // A server that answers 503 makes the probe fail. The player then gets a message to confirm,
    // and the rating must not count as given, because its page did not open.
    support::LoopbackServer down([](const auto&) { return support::LoopbackServer::Response{.status = 503}; });
    script("config probe_url " + down.url());
    winSixthLevel();
    driver.tap("RateGame4");
    ASSERT_TRUE(driver.runUntil([&] { return driver.reach("Button_CheckOK").has_value(); }, 600));
    script("key back \n until reach \"Button Next_Win\" yes \n expect key AlreadyRated absent");

    script("config probe_url \"\"");
    winSixthLevel();
    script("tap RateGame3 \n until key AlreadyRated 1");
    winSixthLevel();
    script("expect reach RateGame0 no");
}

TEST_F(LevelWinTest, TheFriendsBoardRanksThePlayerAmongThoseWhoScored) {
    // The player's score is the better of the cloud's and the own one: 150 and 200 give 200.
    // Friends with 0 are left out, but the player is listed even with 0. In the second case six
    // friends are ahead, so the last of the five slots shows the player with the true rank, 7, and
    // the friends with 20 and 10 drop out.
    const struct {
        std::vector<int> friends;
        std::optional<int> ownInCloud;
        int own;
        const char* rows;
    } cases[] = {
        {{300, 0, 120}, 150, 200, "1:300 *2:200 3:120 invite invite"},
        {{10, 60, 20, 50, 30, 40}, 5, 0, "1:60 2:50 3:40 4:30 *7:5"},
        {{0, 0, 0, 0, 0, 0}, 0, 0, "*1:0 invite invite invite invite"},
        {{90}, std::nullopt, 40, "1:90 *2:40 invite invite invite"},
    };
    Object& board = build(R"(<use prefab="level/FriendsBoard"/>)");
    FacebookManager::User = "me";
    for (const auto& [friends, ownInCloud, own, expected] : cases) {
        auto& records = FacebookManager::ListaStructPrijatelja;
        // This record ends before level 2, whose score is the second entry. If its 9999 were taken
        // for that level, it would lead every list.
        records = {{"too short", {9999}}};
        for (const int score : friends) records.push_back({"friend", {1, score}});
        if (ownInCloud) records.push_back({"me", {1, *ownInCloud}});
        board.get<FriendsBoard>().getFriendsScoresOnLevel(2, own);

        std::vector<std::string> rows;
        for (int slot = 1; slot <= FriendsBoard::slotCount; ++slot) {
            const Object& row = *board.findBelow(fmt::format("Friends Level Win {}", slot));
            const auto text = [&](const char* name) { return row.findBelow(name)->get<TextMesh>().text(); };
            // The player's own row is known by its background, which is the sprite of the
            // reference object.
            const bool mine = row.get<SpriteRenderer>().sprite == board.get<SpriteRenderer>("ReferencaYOU").sprite;
            // A slot shows either a score row or its invitation, and not both or neither.
            EXPECT_NE(row.active(), row.up().at("FB").active());
            rows.push_back(!row.active() ? "invite"
                                         : fmt::format("{}{}:{}", mine ? "*" : "", text("Position Number"),
                                                       text("Points Number level win fb")));
        }
        EXPECT_EQ(join(rows, " "), expected);
    }
}

TEST_F(LevelWinTest, OperationsForScenesAndClipsFindWhatTheyNeed) {
    begin();
    // These methods are called by name, so a missing one would show up only at run time; send()
    // reports whether it was found.
    for (const char* method : {"CoinAdded", "RemoveFog", "unPause", "showPickPowers", "WatchVideoCallback"})
        EXPECT_TRUE(manage().object().send(method)) << method;
    manage().object().send("UnlockWorld", 2);
    manage().object().send("openingPage", std::string());
    driver.run(5);
    script("expect key TotalMoney 1000 \n expect key AlreadyRated 1 \n expect active WorldBg2 yes");

    // Runs the star count without a win before it: the holder is switched on by hand, and the
    // count itself must store the level with its 400 points.
    Manage::points = 400;
    driver.object("Popup za WIN HOLDER").setActive(true);
    manage().object().send("waitForStars1");
    script("until key AllLevels 1#2#400_*");
    manage().object().send("backToMenu");
    script("until scene 2");
    EXPECT_EQ(StagesParser::nivoZaUcitavanje, SceneIndex::islandMap(0));
}

class NarrowScreenWinTest : public LevelTest {
protected:
    NarrowScreenWinTest() : LevelTest({.size = {1024, 768}}) {}

    /// Fails for each of the counters, buttons and missions at the top that a picture below `part` touches.
    void expectClearOfTheTop(const Object& part) {
        const Object& top = driver.object("Gameplay Scena Interface");
        // Compares every active picture at the top with every active one below `part`, and reports
        // each overlap under the name of the counter's parent object.
        for (const SpriteRenderer* above : top.getAllBelow<SpriteRenderer>()) {
            if (!above->object().active()) continue;
            for (const SpriteRenderer* below : part.getAllBelow<SpriteRenderer>())
                if (below->object().active() && below->bounds().overlaps(above->bounds()))
                    ADD_FAILURE() << below->object().name() << " of " << part.name() << " covers "
                                  << above->object().up().name();
        }
    }
};

TEST_F(NarrowScreenWinTest, TheLevelsNumberAndTheFriendsBoardLieClearOfTheCounters) {
    begin();
    win();
    expectClearOfTheTop(driver.object("Popup za WIN HOLDER/Popup za WIN/Header za win popup/Plank"));

    // The first win was without a login. After logging in, the win screen has the friends' board
    // as well, so the plank is checked again together with it.
    script(R"(island 1
              tap "FB Login"
              tap "Social New Profile"
              type Mia
              key enter
              until key Logovan 1)");
    begin(2);
    win();
    expectClearOfTheTop(driver.object("Popup za WIN HOLDER/Popup za WIN/Header za win popup/Plank"));
    expectClearOfTheTop(driver.object("Friends FB level WIN"));
}

}  // namespace
