/*
 * Checks how saved progress is loaded, repaired and changed. Tests prepare keys in the store, and
 * startStore() then reads them into the static fields of StagesParser, mending what is damaged.
 * Level results, coins and bonus wins change those fields and the stored keys together, so tests
 * look at both. An AllLevels entry reads number#stars#points, where -1 stars means locked; worlds
 * and stages passed to functions count from 0.
 */
#include "ProgressTest.h"
#include "gameplay/SetRandomStarsManager.h"
#include "progress/LevelResult.h"

namespace {

using S = StagesParser;
// One world's four bonus chests, none of them opened or won yet.
const std::string closedWorld = "-1#-1#-1#-1";

TEST_F(ProgressTest, AFirstStartWritesOnlyItsDefaults) {
    // A key that the first start must remove: the list of keys below lacks it.
    store().setString("WatchVideoWorld2", "1");
    startStore();
    EXPECT_TRUE(S::stagesLoaded);
    EXPECT_EQ(store().keys(), (std::vector<std::string>{"AllLevels", "BonusLevel", "PowerUps", "TotalBananas",
                                                        "TotalMoney", "TotalPoints"}));
    EXPECT_EQ(store().getString("PowerUps"), "0#0#0");
    EXPECT_EQ(store().getString("BonusLevel"), join(std::vector(6, closedWorld), "_"));
    EXPECT_TRUE(store().getString("AllLevels").starts_with("1#0#0_2#-1#0_"));
    EXPECT_TRUE(store().getString("AllLevels").ends_with("_120#-1#0"));
    EXPECT_EQ(S::unlockedWorlds, (std::array<bool, 6>{true}));
    EXPECT_EQ(S::maxLevel, 1);
    // Three stars for each of the 120 levels.
    EXPECT_EQ(S::totalStars, 360);
}

TEST_F(ProgressTest, ADamagedValueTakesItsDefaultAndTheRestIsKept) {
    // Lists are mended field by field or entry by entry. In the long AllLevels case, level 1 may
    // not be locked, 9 stars and -4 points are out of range, and an entry numbered 9 stands in
    // fourth place, so each takes its default. Level 5 is kept, and since it is won, level 6 opens
    // although its entry is incomplete.
    const struct {
        std::string key, stored, startsWith;
    } cases[] = {
        {"PowerUps", "2#x#5", "2#0#5"},
        {"PowerUps", "-3#99999999999", "0#0#0"},
        {"TotalMoney", "lots", "0"},
        {"BonusLevel", "1#0#7#_junk_0", "1#0#-1#-1_" + closedWorld + "_0#-1#-1#-1_" + closedWorld},
        {"AllLevels", "", "1#0#0_2#-1#0_3#-1#0"},
        {"AllLevels", "1#-1#0_2#9#5_3#2#-4_9#1#1_5#3#700_6#2", "1#0#0_2#-1#0_3#-1#0_4#-1#0_5#3#700_6#0#0_7#-1#0"},
        {"AllLevels", "1#3#50_2#0#0", "1#3#50_2#0#0_3#0#0_4#-1#0"},              // from a version with fewer levels
        {"AllLevels", "1#3#50" + std::string(200, '_'), "1#3#50_2#0#0_3#-1#0"},  // a won level's next is open
    };
    for (const auto& [key, stored, startsWith] : cases) {
        store().clear();
        // An undamaged neighbour, which must come through whatever happens to the other key.
        store().setInt("TotalBananas", 4);
        store().setString(key, stored);
        // The flag is static and still true from the round before, so without this the check after
        // startStore() would prove nothing.
        S::stagesLoaded = false;
        startStore();
        EXPECT_TRUE(S::stagesLoaded) << stored;
        // asText reads a value of any type, which matters for TotalMoney: stored here as a string,
        // it comes back as a number.
        EXPECT_EQ(store().asText(key)->substr(0, startsWith.size()), startsWith) << stored;
        EXPECT_EQ(split(store().getString("AllLevels"), '_').size(), 120u) << stored;
        EXPECT_EQ(S::currentBananas, 4) << stored;
    }

    // Out of range values fall back one by one: 7 becomes 0 while the 2 beside it stays, stage 21
    // of a 20-stage world becomes 1 while 20 stays, and negative money becomes 0.
    store().setString("OdgledaoTutorial", "7#2");
    store().setInt("TrenutniNivoNaOstrvu0", 21);
    store().setInt("TrenutniNivoNaOstrvu1", 20);
    store().setInt("TotalMoney", -5);
    startStore();
    EXPECT_EQ(std::tuple(S::odgledaoTutorial, S::otvaraoShopNekad, S::currentMoney), std::tuple(0, 2, 0));
    EXPECT_EQ(S::trenutniNivoNaOstrvu, (std::array{1, 20, 1, 1, 1, 1}));
}

TEST_F(ProgressTest, NeitherDamageNorAKilledGameLocksThePlayerOut) {
    // The level after the last won: spoiled, or still locked because the game died between the win and its opening.
    const struct {
        int won;
        std::string next;
    } cases[] = {{20, "21#??"}, {20, "21#-1#0"}, {3, "4#-1#0"}, {7, "8#-1#0"}};
    for (const auto& [won, next] : cases) {
        storeGame(won, won * 2);
        std::vector<std::string> levels = split(store().getString("AllLevels"), '_');
        // The list counts from 0, so index won is the level after the last one won.
        levels.at(won) = next;
        store().setString("AllLevels", join(levels, "_"));
        startStore();
        EXPECT_EQ(storedLevel(won + 1), fmt::format("{}#0#0", won + 1)) << next;
        EXPECT_EQ(S::maxLevel, won + 1) << next;
        // The repair opens one level and no more.
        EXPECT_EQ(storedLevel(won + 2), fmt::format("{}#-1#0", won + 2)) << next;
    }
}

TEST_F(ProgressTest, AWorldOpensWithEnoughStarsAndTheLastLevelBeforeItWon) {
    const struct {
        // Pairs one star apart mark the limits: on tour 1 the second world needs 40, on tour 3 it
        // needs 55 and the sixth world 280. Stars alone are not enough: 57 with level 20 not won
        // opens nothing.
        int tour, won, stars, openWorlds;
    } cases[] = {{1, 20, 40, 2}, {1, 20, 39, 1}, {1, 19, 57, 1},   {2, 20, 49, 1},   {3, 20, 54, 1},
                 {3, 20, 55, 2}, {4, 20, 20, 2}, {3, 100, 279, 5}, {3, 100, 280, 6}, {1, 40, 85, 3}};
    for (const auto& [tour, won, stars, openWorlds] : cases) {
        store().setInt("Tour", tour);
        storeGame(won, stars);
        startStore();
        EXPECT_EQ(S::currentStarsNEW, stars);
        EXPECT_EQ(std::ranges::count(S::unlockedWorlds, true), openWorlds) << tour << " " << won << " " << stars;
    }
}

TEST_F(ProgressTest, OnlyABetterScoreIsStoredAndItOpensTheNextLevel) {
    storeGame(4, 8);
    startStore();
    // Equal points are not better, so the third star is not stored either. The stage is still
    // remembered as the current one.
    storeLevelResult({.world = 0, .stage = 1, .stars = 3, .points = 100});
    EXPECT_EQ(storedLevel(2), "2#2#100");
    EXPECT_EQ(store().getInt("TrenutniNivoNaOstrvu0"), 2);

    storeLevelResult({0, 1, 3, 101});
    EXPECT_EQ(storedLevel(2), "2#3#101");
    EXPECT_EQ(storedLevel(3), "3#2#100");
    // Level 3 was open already, so no level counts as newly opened.
    EXPECT_EQ(S::zadnjiOtkljucanNivo, 0);

    storeLevelResult({0, 4, 2, 900});
    EXPECT_EQ(storedLevel(6), "6#0#0");
    EXPECT_EQ(std::tuple(S::zadnjiOtkljucanNivo, S::maxLevel, S::maxLevelNaOstrvu[0]), std::tuple(6, 6, 5));
    // Four levels of 2 stars, one raised to 3, and 2 more for level 5 make 11.
    EXPECT_EQ(store().getInt("CurrentStars"), 11);
}

TEST_F(ProgressTest, TheWinThatReachesTheRequirementOpensTheNextWorld) {
    storeGame(19, 38);
    startStore();
    // One star on top of 38 makes 39, one short of the 40 needed, so level 20 is won but the next
    // world stays shut.
    EXPECT_FALSE(storeLevelResult({0, 19, 1, 500}));
    EXPECT_TRUE(S::NemaRequiredStars_VratiULevele);
    EXPECT_EQ(storedLevel(21), "21#-1#0");

    // A better replay of level 4 adds the missing star, so the world opens although its last level
    // was won earlier.
    EXPECT_TRUE(storeLevelResult({0, 3, 3, 500}));
    EXPECT_TRUE(S::isJustOpened && S::unlockedWorlds[1] && S::openedButNotPlayed[1]);
    EXPECT_EQ(S::lastUnlockedWorldIndex, 1);
    EXPECT_EQ(storedLevel(21), "21#0#0");
    // The stars rise again, but a world that is already open is not reported a second time.
    EXPECT_FALSE(storeLevelResult({0, 4, 3, 500}));
}

TEST_F(ProgressTest, TheLastLevelOpensNothingAndAResetLeavesNoStarsBehind) {
    storeGame(119, 300);
    startStore();
    EXPECT_FALSE(storeLevelResult({5, 19, 3, 500}));
    EXPECT_EQ(storedLevel(120), "120#3#500");

    // The fields in memory have to be reset as well as the stored levels, or old stars would still
    // count.
    Progress::resetLevels();
    EXPECT_EQ(S::SetsInGame[0].GetStarOnStage(1), -1);
    EXPECT_EQ(S::unlockedWorlds, (std::array<bool, 6>{true}));
    EXPECT_EQ(std::tuple(S::currentStarsNEW, S::maxLevel, S::trenutniNivoNaOstrvu[5]), std::tuple(0, 1, 1));
}

TEST_F(ProgressTest, AWonBonusLevelMarksOnlyItsChest) {
    startStore();
    const std::string levels = store().getString("AllLevels");
    Progress::selectLevel(2, 7);
    S::bonusLevel = true;
    S::bonusID = 3;
    Object& saver = build(R"(<SetRandomStarsManager name="Saver"/>)");
    step();
    saver.get<SetRandomStarsManager>().GoBack();
    // The world counts from 0 and bonusID from 1, so world 2 with ID 3 marks the third chest in
    // the third entry.
    EXPECT_EQ(split(store().getString("BonusLevel"), '_')[2], "-1#-1#1#-1");
    EXPECT_EQ(store().getString("AllLevels"), levels);
    EXPECT_TRUE(S::saving && S::ServerUpdate == S::ChangedLocally);
}

TEST_F(ProgressTest, CoinsAreNeitherOverdrawnNorOverflowed) {
    store().setInt("TotalMoney", 100);
    startStore();
    EXPECT_FALSE(Progress::payCoins(101));
    EXPECT_TRUE(Progress::payCoins(60));
    EXPECT_EQ(store().getInt("TotalMoney"), 40);
    // With 40 coins in hand the sum would overflow an int, so the total stops at the largest
    // value.
    Progress::addCoins(std::numeric_limits<int>::max());
    EXPECT_EQ(S::currentMoney, std::numeric_limits<int>::max());
}

TEST_F(ProgressTest, TheCoinCounterStepsByTenthsAndEndsOnTheTotal) {
    StagesParser& parser = startStore();
    auto& text = build(R"(<Text name="Coins"/>)").get<TextMesh>();
    S::currentMoney = 7777;
    // Each step is a tenth of the amount in whole numbers: 175 moves by 17, from 517 up to 670,
    // and the eleventh text is the true total. An amount of 5 has a step of 0 and goes straight to
    // the total.
    const struct {
        int amount;
        std::string first;
        std::size_t shown;
    } cases[] = {{100, "510", 11}, {-250, "475", 11}, {175, "517", 11}, {5, "7777", 1}, {0, "7777", 1}};
    for (const auto& [amount, first, shown] : cases) {
        text.setText("500");
        parser.start(S::moneyCounter(amount, text));
        // The first step is made as soon as the coroutine starts, before any frame has passed.
        std::vector<std::string> seen{text.text()};
        for (int frame = 0; frame < 90; ++frame, step())
            if (text.text() != seen.back()) seen.push_back(text.text());
        EXPECT_EQ(std::tuple(seen.front(), seen.size(), seen.back()), std::tuple(first, shown, "7777")) << amount;
    }
}

TEST_F(ProgressTest, TheStarDocumentCarriesStarsThroughTheStore) {
    storeGame(3, 7);
    StagesParser& parser = startStore();
    store().setInt("firstSave18819", 1);
    parser.object().send("CallSave");
    EXPECT_FALSE(store().has("firstSave18819"));

    // Wipes the levels, so the stars seen after CallLoad must come from the saved document.
    Progress::resetLevels();
    parser.CallLoad();
    ASSERT_EQ(S::totalSets, 6);
    // Seven stars over three levels are 2 each with one left over, which goes to the first level.
    EXPECT_EQ(S::SetsInGame[0].GetStarOnStage(0), 3);
    EXPECT_TRUE(S::SetsInGame[0].IsLvlUnlocked(3));
    EXPECT_FALSE(S::SetsInGame[0].IsLvlUnlocked(4));
    // Stages run from 0 to 19, so 20 is outside the world and gives noData, not the locked value.
    EXPECT_EQ(S::SetsInGame[0].GetStarOnStage(20), Set::noData);
    EXPECT_EQ(S::SetsInGame[5].StarRequirement, 235);
}

}  // namespace
