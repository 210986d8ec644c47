/*
 * Checks how a level's record of targets becomes missions on screen and how a run's events meet
 * them. OdrediMisiju reads a record by its zero-based level and fills the map popup when its
 * second argument is true, or the bar of a run when it is false, so the matching prefab has to be
 * built first. Events then update the bar, and each mission met lowers NumberOfQuests. The records
 * and counters are static, so the tests set up the first record themselves where exact targets
 * matter.
 */
#include <gmock/gmock.h>

#include "ProgressTest.h"
#include "engine/render/Renderer.h"
#include "gameplay/Manage.h"
#include "gameplay/MissionKinds.h"
#include "gameplay/MonkeyController2D.h"
#include "ui/LanguageManager.h"

namespace {

using M = MissionManager;

class MissionsTest : public ProgressTest {
protected:
    MissionsTest() { build(R"(<MissionManager name="Missions"/>)"); }

    /// Puts a record with these targets in place of the first level's.
    static void setTargets(std::initializer_list<std::pair<int MissionTemplate::*, int>> targets) {
        // Clears the whole record first, since a target of 0 means that the kind is not asked.
        // Pointers to members let a caller name the fields, as in {&MissionTemplate::coins, 100}.
        M::missions[0] = {};
        for (const auto& [kind, target] : targets) M::missions[0].*kind = target;
    }
    // Returns the outer _GameManager object, so destroying it takes the bar along.
    Object& buildBar() {
        return build(R"(<object name="_GameManager"><object name="Gameplay Scena Interface">
                          <use prefab="progress/MissionsBar"/>
                        </object></object>)");
    }
    // Names each live icon with its parent, so a result tells the row as well as the kind.
    static std::vector<std::string> shownIcons(const Object& holder) {
        std::vector<std::string> shown;
        for (const Renderer* icon : holder.getAllBelow<Renderer>())
            if (icon->live()) shown.push_back(icon->object().up().name() + "/" + icon->name());
        return shown;
    }
};

TEST_F(MissionsTest, EveryLevelFillsThePopupInEveryLanguageAndOnlyBossStagesSayBoss) {
    ASSERT_EQ(M::totalMissions, 121);
    const Object& popup = build(R"(<use prefab="progress/MissionRows"/>)");
    std::vector<bool> bossInEnglish;
    for (const std::string_view language : languageCodes) {
        LanguageManager::chosenLanguage = language;
        std::vector<bool> boss;
        for (int level = 0; level < levelCount; ++level) {
            M::OdrediMisiju(level, true);
            boss.push_back(StagesParser::bossStage);
            ASSERT_GE(M::NumberOfQuests, 1) << level;
            // Rows count from 1, so this looks at the last one in use: with two quests,
            // "Text/Mission 2".
            EXPECT_NE(textOf(fmt::format("Text/Mission {}", M::NumberOfQuests)), "") << language << level;
        }
        // The first language in the list sets the pattern, and the others must give the same boss
        // stages.
        if (bossInEnglish.empty()) bossInEnglish = boss;
        EXPECT_EQ(boss, bossInEnglish) << language;
    }
    // Indexes are zero-based: 19 is level 20, the last of the first world, and 20 opens the
    // second.
    EXPECT_TRUE(bossInEnglish[19]);
    EXPECT_FALSE(bossInEnglish[20]);
    // The popup still shows the loop's last level, number 120, which is stage 20 of its world. The
    // leading space matters, since "120" ends with "20" as well.
    EXPECT_TRUE(textOf("Level No").ends_with(" 20"));
    EXPECT_EQ(shownIcons(popup.at("Mission Icons")).size(), 3u);
}

// The table of the whole campaign. That each level can be won, and how long it takes, is for the campaign and the
// sweep.
TEST_F(MissionsTest, TheCampaignBringsInEveryKindOneAtATimeAndNoTwoLevelsInARowAreAlike) {
    // Beyond this the generator no longer forces a rare kind in, and the pools alone must supply it.
    constexpr int largestForcedTarget = 7;
    build(R"(<use prefab="progress/MissionRows"/>)");
    // Holds the level, counted from 1, at which each kind first appears; 0 means not yet.
    std::vector<int> firstLevelOf(missionKinds.size(), 0);
    std::vector<bool> before(missionKinds.size(), false);
    int lastNewKindAt = 0;
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE(level);
        const MissionTemplate& record = M::missions[level - 1];
        M::OdrediMisiju(level - 1, true);
        std::vector<bool> asked;
        int newKinds = 0;
        for (std::size_t kind = 0; kind < missionKinds.size(); ++kind) {
            const int target = record.*missionKinds[kind].target;
            asked.push_back(target > 0);
            if (target <= 0) continue;
            if (missionKinds[kind].quota) {
                EXPECT_LE(target, largestForcedTarget);
            }
            if (!firstLevelOf[kind]) firstLevelOf[kind] = level, ++newKinds;
        }
        EXPECT_GE(M::NumberOfQuests, 1);
        EXPECT_LE(M::NumberOfQuests, 3);
        // Compares which kinds are asked, not their targets: coins alone twice in a row fails even
        // if the second target is higher.
        EXPECT_NE(asked, before) << "the same kinds as the level before";
        EXPECT_EQ(StagesParser::bossStage, level % stagesPerWorld == 0);
        if (StagesParser::bossStage) {
            EXPECT_EQ(record.distance, 0) << "a boss stage measures no distance";
        }
        EXPECT_LE(newKinds, 1);
        if (newKinds > 0) {
            // The first three levels may each bring in a new kind. After that one level must lie
            // between: a new kind at 6 allows the next at 8, not at 7.
            if (level > 3) {
                EXPECT_GE(level - lastNewKindAt, 2) << "two new kinds too close together";
            }
            lastNewKindAt = level;
        }
        EXPECT_GT(record.points, 0);
        before = asked;
    }
    // Greater than 0 catches a kind that never came up. With 20 stages to a world, the latest
    // first appearance allowed is level 80.
    EXPECT_THAT(firstLevelOf, testing::Each(testing::AllOf(testing::Gt(0), testing::Le(4 * stagesPerWorld))));
}

TEST_F(MissionsTest, EveryKindHasItsIconsAndItsCounter) {
    const Object& popup = build(R"(<use prefab="progress/MissionRows"/>)");
    for (const MissionKind& kind : missionKinds) {
        setTargets({{kind.target, 4}});
        M::OdrediMisiju(0, true);
        EXPECT_EQ(shownIcons(popup.at("Mission Icons")), std::vector{"Mission 1/" + std::string(kind.mapIcon)});

        Object& manager = buildBar();
        M::OdrediMisiju(0, false);
        EXPECT_TRUE(findObject("Mission1/" + std::string(kind.hudIcon))) << kind.hudIcon;
        // Split kinds have a text of their own for the target, while the others show progress and
        // target together on the plank.
        EXPECT_EQ(sceneObject(kind.split ? "Target Number" : "Plank/Number").get<TextMesh>().text(),
                  kind.split ? "4" : "0/4");
        // A bar left in the scene would let the next round find the previous kind's objects under
        // the same names.
        manager.destroy();
        step();
    }
}

TEST_F(MissionsTest, AMissionIsMetOnceAndOthersAreIgnored) {
    // The list order is lost once the fields are set: baboons come out as the first mission and
    // coins as the second.
    setTargets({{&MissionTemplate::coins, 100}, {&MissionTemplate::baboons, 5}});
    buildBar();
    M::OdrediMisiju(0, false);
    EXPECT_EQ(sceneObject("Mission1/Babun").up().localPosition(), Vec3(4.5f, 0, 0));
    EXPECT_EQ(sceneObject("Mission2/Coin").up().localPosition(), Vec3(10.5f, 0, 0));
    const auto& baboons = sceneObject("Mission1/TextField Mission1/Plank/Number").get<TextMesh>();

    // Events carry the running total, not an increase. Baboons and coins each stop one short of
    // the target, and gorillas are not asked at all.
    M::Instance()->BaboonEvent(4);
    M::Instance()->GorillaEvent(9);
    M::Instance()->CoinEvent(99);
    EXPECT_EQ(M::NumberOfQuests, 2);
    EXPECT_EQ(baboons.color, Color());
    EXPECT_EQ(sceneObject("Current Number").get<TextMesh>().text(), "99");

    M::Instance()->BaboonEvent(5);
    // Going past the target still updates the text, but must not lower the count again: a second
    // drop would leave no quests while the coins are still short.
    M::Instance()->BaboonEvent(6);
    EXPECT_EQ(baboons.text(), "6/5");
    EXPECT_LT(baboons.color.r, baboons.color.g);
    EXPECT_EQ(M::NumberOfQuests, 1);
    EXPECT_FALSE(M::missionsComplete);
}

TEST_F(MissionsTest, NothingCountsWithoutARunsBar) {
    setTargets({{&MissionTemplate::coins, 1}, {&MissionTemplate::distance, 1}});
    // Both totals exceed their targets of 1, so any counting would show. This runs once with no
    // bar ever built and once after a bar was destroyed.
    const auto expectNoEffect = [] {
        M::Instance()->CoinEvent(5);
        M::Instance()->DistanceEvent(10);
        EXPECT_FALSE(M::missionsComplete);
        EXPECT_EQ(Manage::points, 0);
    };
    expectNoEffect();

    buildBar().destroy();
    M::OdrediMisiju(0, false);
    step();
    expectNoEffect();
}

TEST_F(MissionsTest, MeetingTheLastMissionWinsTheLevel) {
    driver.boot();
    StagesParser::odgledaoTutorial = 3;
    driver.openScene("LevelStage");
    setTargets(
        {{&MissionTemplate::fly_gorilla, 2}, {&MissionTemplate::distance, 25}, {&MissionTemplate::points, 1000}});
    M::OdrediMisiju(0, false);
    MissionQuota& quota = LevelFactory::instance->leteceGorile;
    EXPECT_EQ(std::pair(quota.Kvota, quota.Kvota_locked), std::pair(3.5f, 3.5f));

    driver.key(Key::Space);
    // The total of 20 fits ten points for each full ten of distance: 10 and 20 pay, while the
    // repeated 10, 11 and 25 add nothing.
    for (const float distance : {0.f, 10.f, 10.f, 11.f, 20.f, 25.f}) M::Instance()->DistanceEvent(distance);
    EXPECT_EQ(Manage::points, 20);
    EXPECT_FALSE(M::missionsComplete);

    // Each of these is set to the opposite of what winning must leave behind, so the checks below
    // see real changes.
    quota.state = MissionQuota::State::HeldBack;
    Manage::pauseEnabled = true;
    Manage::Instance()->ApplyPowerUp(Manage::Shield);
    // The distance was met at 25, so this is the last mission needed. Points stood at 20 of 1000
    // just before and do not hold the win back.
    M::Instance()->Fly_GorillaEvent(2);
    EXPECT_EQ(quota.state, MissionQuota::State::Normal);
    EXPECT_TRUE(M::missionsComplete && MonkeyController2D::Instance()->invincible);
    EXPECT_FALSE(Manage::pauseEnabled || Manage::Instance()->PowerUp_shield);

    // The win is stored some time after the missions are met, so the game has to run on. The next
    // level is then open with 0 stars.
    ASSERT_TRUE(driver.runUntil([] { return Progress::level(0).isWon(); }));
    EXPECT_EQ(storedLevel(1), fmt::format("1#3#{}", Manage::points));
    EXPECT_EQ(storedLevel(2), "2#0#0");
}

}  // namespace
