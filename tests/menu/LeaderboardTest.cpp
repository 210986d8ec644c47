/*
 * Opens the menu's leaderboard and checks its rows as friends arrive, as the player signs out and
 * as the language changes. The tests call the menu directly with made-up results instead of going
 * through a sign-in, then read the scene by script.
 */
#include "engine/render/SpriteRenderer.h"
#include "menu/MainScene.h"
#include "progress/StagesParser.h"
#include "support/EngineTest.h"
#include "ui/LanguageManager.h"

namespace {

class MenuLeaderboardTest : public EngineTest {
protected:
    // Runs before each test, so each one starts with the leaderboard already open and its opening
    // given time to finish.
    MenuLeaderboardTest() { script("set int VecPokrenuto 1\nboot\ntap ButtonLeaderboard\nwait 1.1"); }
};

TEST_F(MenuLeaderboardTest, FriendsFillTheRowsFromTheTopAndSigningOutClearsThem) {
    MainScene::showSignedIn();
    // Three friends fill rows 1 to 3, so row 4 is the first to offer an invitation. The flag on
    // Mia marks the player's own row.
    MainScene::showFriendScores({{"Wilhelmina Featherstonehaugh", "1234567"}, {"Mia", "5200", true}, {"Олег", "0"}});
    script(R"(wait 0.1
              expect text "Name 2" Mia
              expect text "Pts Number 1" 1234567
              expect active "Friend No 2/Friend/LeaderboardYou" yes
              expect active "Friend No 1/Friend/LeaderboardYou" no
              expect reach "Friend No 4/FB Invite" yes
              expect reach "Friend No 10/FB Invite" no
              wheel -9
              until reach "Friend No 10/FB Invite" yes)");

    MainScene::showSignedOut();
    script(R"(wait 1
              expect active "Friend No 1" no
              expect reach "Friend No 2/FB Invite" yes
              expect text "Friend No 2/FB Invite/Coin Number" +1000
              expect active "Leaderboard Scena/FB Invite" no)");
}

TEST_F(MenuLeaderboardTest, ALanguageFromTheCloudChangesFlagAndTextsButKeepsTheLoginRow) {
    // The two codes differ, so the message below has a change of language to carry out.
    StagesParser::languageBefore = "_en";
    LanguageManager::chosenLanguage = "_ru";
    taggedObject("MainCamera").send("PromeniZastavuNaOsnovuImena");
    EXPECT_EQ(taggedObject("Zastava").get<SpriteRenderer>().sprite.name(), "Zastave/4");
    script("expect key JezikPromenjen 1\nexpect text \"Friend No 2/FB Invite/Invite\" Войти");
}

}  // namespace
