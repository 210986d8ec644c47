/*
 * Drives the level's chunk factory through real levels and checks what it places: difficulty,
 * mission quotas, the reuse of pooled entities, limits on pick-ups, and the bonus level. A test
 * opens a level, changes the factory or the pooled entities, then carries the hero past one border
 * after another and looks at the newest chunk and the pools. Changes made after open affect later
 * chunks only, since the first is already filled by then.
 */
#include "gameplay/LevelFactory.h"

#include <gmock/gmock.h>

#include "autopilot/Autopilot.h"
#include "gameplay/EntityProperties.h"
#include "gameplay/LevelPrefabProperties.h"
#include "gameplay/Manage.h"
#include "gameplay/MissionManager.h"
#include "gameplay/MonkeyController2D.h"
#include "gameplay/SlotProperties.h"
#include "progress/StagesParser.h"
#include "support/EngineTest.h"

namespace {

using Chunk = LevelPrefabProperties;
using Entities = std::vector<EntityProperties*>;

class LevelFactoryTest : public EngineTest {
protected:
    LevelFactoryTest() { driver.boot(); }

    /// Opens a level with these missions, and lets the first chunk be filled.
    LevelFactory& open(int level, const MissionTemplate& missions = {}) {
        // Levels count from 1 and the list from 0. The missions must be in place before the level
        // opens, because its first chunk is filled during the run below.
        MissionManager::missions.at(level - 1) = missions;
        openLevel(driver, level);
        driver.run(2);
        return *LevelFactory::instance;
    }

    /// Carries the hero high over the course until the next border has passed, and lets the cycle run.
    void passBorder() {
        MonkeyController2D& hero = *MonkeyController2D::Instance();
        // A kinematic body is not pulled down or stopped, so he can be moved at height 50 without
        // meeting anything on the course.
        hero.body().setKinematic(true);
        // Fixed before the loop, since the newest chunk changes once the border has been passed.
        const float goal = newest().object().position().x + 20;
        // Moves 2 units and then steps one frame, so that the border is crossed in the course of
        // play and not leapt over in one go.
        for (float x = hero.object().position().x; x < goal; step()) hero.object().setXY({x += 2, 50});
        driver.run(3.5f);
    }

    static Chunk& newest() { return *LevelFactory::instance->prefaboviUIgri.back(); }

    /// What has been placed since the last border.
    static Entities fresh(std::string_view pool) {
        Entities placed = EntityProperties::in(sceneObject(pool));
        // Drops what is free and what an earlier border has already marked active.
        std::erase_if(placed, [](const auto* entity) { return entity->slobodanEntitet || entity->trenutnoJeAktivan; });
        return placed;
    }

    /// Leaves only what is forced.
    static void suppressRandomFills() {
        for (const char* pool : {"__EnemiesPool", "__SpecialPool"})
            for (EntityProperties* entity : EntityProperties::in(sceneObject(pool))) entity->Verovatnoca = 0;
    }
};

TEST_F(LevelFactoryTest, DifficultyFollowsLevelAndTour) {
    // The last row has the level of the third but a tour without settings of its own, for which
    // everything is 0.
    const struct {
        int level, tour, difficulty, low, high;
    } cases[] = {{1, 1, 1, 10, 15}, {20, 1, 5, 20, 40}, {45, 2, 6, 25, 40}, {120, 3, 14, 80, 90}, {45, 4, 0, 0, 0}};
    for (const auto& c : cases) {
        store().setInt("Tour", c.tour);
        const LevelFactory& factory = open(c.level);
        EXPECT_EQ(std::tuple(factory.overallDifficulty, factory.dg, factory.gg),
                  std::tuple(c.difficulty, c.low, c.high));
        // The upper bound is exclusive: 10 and 15 allow 10 to 14. With 0 and 0 the maximum keeps
        // the limit at 0 instead of -1.
        EXPECT_THAT(newest().enemiesSlots.front()->Verovatnoca,
                    testing::AllOf(testing::Ge(c.low), testing::Le(std::max(c.high - 1, 0))));
    }
}

TEST_F(LevelFactoryTest, QuotasForceMissionKindsIntoTheirChunks) {
    // The second part lists the chunks in which one entity of the kind is due: a quota of 2 falls
    // on chunks 3 and 7, one of 8 on none.
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {7}}, {2, {3, 7}}, {3, {2, 4, 7}}, {6, {1, 2, 3, 4, 5, 6}}, {8, {}}};
    for (const auto& [target, due] : cases) {
        MissionTemplate missions;
        missions.boomerang_baboons = missions.green_diamonds = target;
        // The first chunk is filled before the random fills stop. While both pooled green diamonds are busy, the quota
        // makes one, which joins no pool and stays among the scene's top objects.
        const LevelFactory& factory = open(44, missions);
        suppressRandomFills();
        const auto madeDiamonds = [] {
            return std::ranges::count_if(rootObjects(), [](const Object* object) {
                const auto* entity = object->tryGet<EntityProperties>();
                return entity && entity->Type == EntityType::greenDiamond;
            });
        };
        std::vector<int> baboons, diamonds;
        while (factory.brojacPrefaba < 9) {
            // Taken before the border, because a diamond made outside the pool shows up only as a
            // growing count.
            const auto madeBefore = madeDiamonds();
            passBorder();
            for (const auto* entity : fresh("__EnemiesPool"))
                if (entity->Type == EntityType::boomerangBaboon) baboons.push_back(factory.brojacPrefaba);
            for (const auto* entity : fresh("__SpecialPool"))
                if (entity->Type == EntityType::greenDiamond) diamonds.push_back(factory.brojacPrefaba);
            if (madeDiamonds() > madeBefore) diamonds.push_back(factory.brojacPrefaba);
        }
        std::vector<int> afterFirst = due;
        // Chunk 1 was filled while random fills were still possible, so it is not recorded; a
        // quota of 6 is then expected in chunks 2 to 6.
        std::erase(afterFirst, 1);
        EXPECT_EQ(baboons, afterFirst) << target;
        EXPECT_EQ(diamonds, afterFirst) << target;
    }
}

TEST_F(LevelFactoryTest, EntitiesAreFreedAtTheSecondBorderAndMadeOnesDestroyed) {
    LevelFactory& factory = open(1);
    factory.overallDifficulty = 16;
    for (EntityProperties* enemy : EntityProperties::in(sceneObject("__EnemiesPool"))) enemy->minimumLevel = 2;
    passBorder();
    Chunk& chunk = newest();
    ASSERT_EQ(fresh("__EnemiesPool").size(), chunk.enemiesSlots.size());
    // Held as references, since one of the two is going to be destroyed and the test has to ask
    // afterwards whether it still exists.
    const Ref<EntityProperties> made = fresh("__EnemiesPool").front(), coins = fresh("__CoinsPool").front();
    EXPECT_TRUE(made->instanciran);

    factory.overallDifficulty = 1;
    passBorder();
    // After one more border the chunk is still behind the hero and in use, so nothing of it may be
    // freed yet.
    EXPECT_TRUE(made);
    EXPECT_FALSE(coins->slobodanEntitet);
    EXPECT_EQ(chunk.slobodanTeren, Chunk::State::Placed);

    // Keeps the coins from being placed again as soon as they are freed; in level 1 they would
    // otherwise be taken for the next chunk and read as occupied.
    coins->minimumLevel = 2;
    passBorder();
    EXPECT_FALSE(made);
    EXPECT_TRUE(coins->slobodanEntitet);
    EXPECT_EQ(chunk.slobodanTeren, Chunk::State::Free);
    EXPECT_NE(&newest(), &chunk);
}

TEST_F(LevelFactoryTest, ACollectedPowerUpAndACappedItemStayAway) {
    LevelFactory& factory = open(10);
    for (EntityProperties* entity : EntityProperties::in(sceneObject("__SpecialPool"))) {
        if (entity->Type == 3) {
            // The collected flag is set only after the level has opened, so an appearance in the
            // first chunk would spoil the count of 0 below.
            EXPECT_EQ(entity->brojPojavljivanja, 0) << "in the first chunk";
        }
        entity->Verovatnoca = 100;
        // Level 10 is below 11, which takes these kinds out of the choice and leaves the slots to
        // the others.
        if (entity->Type > 3) entity->minimumLevel = 11;
    }
    factory.magnetCollected = true;
    for (int i = 0; i < 16; ++i) passBorder();
    const auto appearances = [](const char* name) {
        return sceneObject(name).get<EntityProperties>().brojPojavljivanja;
    };
    EXPECT_EQ(appearances("Magnet Holder"), 0);
    EXPECT_GT(appearances("Shield Holder"), 1);
    // Even with a probability of 100 and sixteen borders, this one comes a single time, while the
    // shield keeps returning.
    EXPECT_EQ(appearances("Banana Holder"), 1);
}

TEST_F(LevelFactoryTest, LingeringSkipsOneFillAndTheFinishStopsTheGrowth) {
    LevelFactory& factory = open(1);
    // Set before the border, it leaves the next chunk without coins; the border after that fills
    // as usual.
    Manage::Instance()->aktivnoVreme = 15;
    passBorder();
    EXPECT_THAT(fresh("__CoinsPool"), testing::IsEmpty());
    passBorder();
    ASSERT_THAT(fresh("__CoinsPool"), testing::Not(testing::IsEmpty()));
    EXPECT_GT(fresh("__CoinsPool").front()->object().position().x, newest().object().position().x);

    factory.PostaviFinish();
    passBorder();
    // Passing a border adds no chunk once the finish is placed.
    EXPECT_EQ(factory.prefaboviUIgri.size(), 3u);
}

TEST_F(LevelFactoryTest, TheBonusLevelIsFilledUpToItsFinishAndPaysItsBags) {
    open(5);
    // Both values must be set before the scene is opened, as it is filled while loading.
    StagesParser::bonusLevel = true;
    StagesParser::bonusID = 1;
    driver.openScene("Bonus");
    const Object& finish = sceneObject("TerenPrefab11_Finish");
    // A copy, because the factory's own list may change while the level is being played.
    const auto opening = LevelFactory::instance->prefaboviUIgri;
    EXPECT_EQ(finish.position(), opening.back()->at(Chunk::borderName).position());

    Autopilot pilot(driver);
    while (MonkeyController2D::Instance()->object().position().x < opening.back()->object().position().x)
        pilot.playFor(0.1f);
    EXPECT_THAT(fresh("__CoinsPool"), testing::Not(testing::IsEmpty()));
    const int coinsBefore = StagesParser::currentMoney;
    EXPECT_TRUE(pilot.play().won);
    // The margin of 850 is more than the coins lying about are meant to account for, so the bags
    // must have paid.
    EXPECT_GT(StagesParser::currentMoney, coinsBefore + 850);
}

}  // namespace
