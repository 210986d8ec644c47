// The chunks and pools of the real run scenes, against docs/chunks.md.

#include <map>
#include <set>

#include "autopilot/Autopilot.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "gameplay/EntityProperties.h"
#include "gameplay/Ground.h"
#include "gameplay/LevelFactory.h"
#include "gameplay/LevelPrefabProperties.h"
#include "gameplay/MissionManager.h"
#include "gameplay/MonkeyController2D.h"
#include "gameplay/MushroomDogadjaji.h"
#include "gameplay/SlotProperties.h"
#include "progress/Levels.h"
#include "progress/StagesParser.h"
#include "support/EngineTest.h"

namespace {

using Chunk = LevelPrefabProperties;

// Searched anew at each call, so the answer is for the scene that is open at that moment.
std::vector<Chunk*> chunks() { return sceneObject("Terrain").getAllBelow<Chunk>(); }

// Looks in a small box rather than at a bare point. Other colliders may lie there too; one with
// the tag is enough.
bool touches(Vec2 point, std::string_view tag) {
    return std::ranges::any_of(Physics2D::overlapArea(Rect::around(point, Vec2(0.3f))),
                               [&](const Collider2D* collider) { return collider->hasTag(tag); });
}

/// The chunks that the open scene's generator may lay on a level: its openers, and all that may follow them there.
std::vector<Chunk*> laidOn(int level, bool bossStage) {
    // This static flag is set before the generator and the chunks are asked, and it outlives the
    // call: whoever goes on to another kind of stage must set it again.
    StagesParser::bossStage = bossStage;
    std::vector<Chunk*> laid;
    for (const Ref<Object>& opener : LevelFactory::instance->openers())
        if (auto& chunk = opener->get<Chunk>(); chunk.minimumLevel <= level) laid.push_back(&chunk);
    // The list grows while it is walked, so it is walked by index, as push_back may move the
    // elements. Each chunk enters once, which ends the loop even where chunks follow each other in
    // a ring: from an opener A, with B allowed after A, and A and C after B, it becomes A, B, C.
    for (std::size_t i = 0; i < laid.size(); ++i)
        for (Chunk* next : chunks())
            if (next->mayFollow(laid[i]->moguDaSeNakace, level) && std::ranges::count(laid, next) == 0)
                laid.push_back(next);
    return laid;
}

// Counts the given objects and all that is below them: one object with two childless children
// gives 3, an empty list 0.
int countObjects(const std::vector<Object*>& objects) {
    int count = 0;
    for (const Object* object : objects) count += 1 + countObjects(object->children());
    return count;
}

/// The last level of each world before its boss stage, which has all its chunks and entities.
class CourseTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    CourseTest() : EngineTest({.size = {1600, 720}}) {
        driver.boot();
        openLevel(driver, bossStage() - 1);
    }

    // The parameter counts worlds from 1, so the boss stage is the last level of its world.
    int bossStage() const { return GetParam() * stagesPerWorld; }
    // The leading colons reach the free function, which this member's name would otherwise hide.
    std::vector<Chunk*> laidOn(int level) const { return ::laidOn(level, level == bossStage()); }
};

// Ground lines are in the chunk's own coordinates while collider bounds are in the world's, so
// origin is added or taken away wherever the two meet.
void checkGround(const Chunk& chunk) {
    const Ground& ground = chunk.get<Ground>("Ground/Surface");
    const auto& plateaus = ground.plateaus();
    const Vec2 origin = chunk.object().position();
    const float width = chunk.at(Chunk::borderName).localPosition().x;
    // A chunk starts at its own origin and ends at its border, both at height 0, so that two laid
    // end to end meet without a step.
    EXPECT_EQ(plateaus.front().front(), Vec2(0));
    EXPECT_EQ(plateaus.back().back(), Vec2(width, 0));
    EXPECT_EQ(std::fmod(width, 8), 0);

    for (std::size_t i = 0; i < plateaus.size(); ++i) {
        const Ground::Plateau& line = plateaus[i];
        EXPECT_GE(line.back().x - line.front().x, 8) << "at " << line.front().x;
        for (std::size_t k = 1; k < line.size(); ++k) {
            // The climb is held against the run without a division, so two points at the same x
            // must also share their height, and a line that turns back fails. Over a run of 10 the
            // ground may rise or fall by 3.51 at most.
            EXPECT_LE(std::abs(line[k].y - line[k - 1].y), 0.351f * (line[k].x - line[k - 1].x)) << "at " << line[k].x;
            EXPECT_GE(line[k].y, -24);
        }
        // Only a rise counts here; a drop gives a negative difference. From a plateau ending at
        // height 0 to one starting at (40, 12) the rise is 12, so the wall is looked for at (39,
        // 10), just left of the edge and below its top.
        if (i > 0 && line.front().y - plateaus[i - 1].back().y > 9) {
            EXPECT_TRUE(touches(origin + line.front() - Vec2(1, 2), "ZidZaOdbijanje")) << "at " << line.front().x;
        }
    }
    for (const BoxCollider2D* box : chunk.object().getAllBelow<BoxCollider2D>()) {
        if (!box->hasTag("Footer")) continue;
        const Rect platform{box->bounds().min - origin, box->bounds().max - origin};
        // The ground may slope under a platform, so the clearance is taken at both ends and in the
        // middle, from the platform's top.
        for (const float x : {platform.min.x, platform.centre().x, platform.max.x})
            EXPECT_GE(platform.max.y - ground.heightAt(x), 6.9f) << "the platform at " << x;
    }
}

TEST_P(CourseTest, ChunksKeepTheRules) {
    EXPECT_GE(chunks().size(), 14u);
    for (const Chunk* chunk : chunks()) {
        SCOPED_TRACE(chunk->name());
        // Each chunk is tried alone at height 1000 and then sent down to -1000. Otherwise the
        // physics queries below could meet the colliders of a chunk tried before it or of the rest
        // of the scene.
        chunk->object().setXY({0, 1000});
        checkGround(*chunk);
        EXPECT_GE(chunk->enemiesSlots.size(), 3u);
        EXPECT_GE(chunk->specialSlots.size(), 3u);
        for (const auto& slot : chunk->enemiesSlots) {
            const Vec2 foot = slot->object().position();
            // The widest need is asked first, so a slot that allows both 5 and 2 gets 36. The
            // floor is then probed from 2 right of the foot to the full room on its left: for 36
            // at 2, 0, -18 and -36. At each there must be footing just below and none at 0.7
            // above, so no step stands in the way.
            const float room = slot->allows(5) ? 36 : slot->allows(2) ? 14 : 2;
            for (const float x : {2.f, 0.f, -room / 2, -room})
                EXPECT_TRUE(touches(foot + Vec2(x, -0.2f), "Footer") && !touches(foot + Vec2(x, 0.7f), "Footer"))
                    << "the enemy at " << foot.x;
            if (slot->allows(EntityType::flyingGorilla)) {
                // The line starts 1 above the foot, clear of the floor that the slot stands on.
                EXPECT_FALSE(Physics2D::linecast(foot + Vec2(0, 1), foot + Vec2(0, 12.4f), layerMask("Platform")))
                    << "no room to fly at " << foot.x;
            }
        }
        chunk->object().setXY({0, -1000});
    }
}

TEST_P(CourseTest, EveryLevelHasFollowersAndWhatItsMissionsAskFor) {
    struct Supply {
        // A pointer to member lets one loop read a different count of the mission for each row.
        int MissionTemplate::*target;
        const char* pool;
        // The same number is matched against the Type of the pool's entities and against what a
        // slot allows.
        int type;
    };
    using M = MissionTemplate;
    const Supply supplies[] = {{&M::baboons, "__EnemiesPool", 1},           {&M::fly_baboons, "__EnemiesPool", 3},
                               {&M::boomerang_baboons, "__EnemiesPool", 7}, {&M::gorilla, "__EnemiesPool", 8},
                               {&M::fly_gorilla, "__EnemiesPool", 10},      {&M::koplje_gorilla, "__EnemiesPool", 14},
                               {&M::barrels, "__SpecialPool", 2},           {&M::diamonds, "__SpecialPool", 5},
                               {&M::red_diamonds, "__SpecialPool", 5},      {&M::blue_diamonds, "__SpecialPool", 6},
                               {&M::green_diamonds, "__SpecialPool", 7}};

    // World 1 starts at level 1, world 2 at stagesPerWorld + 1. The scene is not opened again for
    // each level; only the level given to the filters changes.
    for (int level = (GetParam() - 1) * stagesPerWorld + 1; level <= bossStage(); ++level) {
        SCOPED_TRACE(level);
        const std::vector<Chunk*> laid = laidOn(level);
        for (const Chunk* chunk : laid) {
            // One of them may be cooling down.
            const auto follows = [&](const Chunk* next) {
                // A chunk that may follow itself does not count as its own follower. The list
                // already holds whatever may follow its members, so counting within it misses
                // none.
                return next != chunk && next->mayFollow(chunk->moguDaSeNakace, level);
            };
            EXPECT_GE(std::ranges::count_if(laid, follows), 2) << chunk->name();
        }
        for (const Supply& supply : supplies) {
            // Levels count from 1 and the array from 0, so level 1 reads missions[0]. A target of
            // 0 or less asks for nothing and needs no supply.
            if (MissionManager::missions[level - 1].*supply.target <= 0) continue;
            const auto supplied = [&](const EntityProperties* entity) {
                return entity->Type == supply.type && entity->minimumLevel <= level && entity->Verovatnoca > 0 &&
                       entity->maxBrojPojavljivanja == 0;
            };
            EXPECT_TRUE(std::ranges::any_of(EntityProperties::in(sceneObject(supply.pool)), supplied)) << supply.type;
            // The place is asked of every chunk that may be laid, not just of one, so the supply
            // does not hang on which chunks chance brings.
            for (const Chunk* chunk : laid) {
                // The pool is compared as a std::string because two bare character pointers would
                // compare by address.
                const auto& slots =
                    supply.pool == std::string("__EnemiesPool") ? chunk->enemiesSlots : chunk->specialSlots;
                EXPECT_TRUE(std::ranges::any_of(slots, [&](const auto& slot) { return slot->allows(supply.type); }))
                    << chunk->name() << " has no place for " << supply.type;
            }
        }
    }
}

TEST_P(CourseTest, ALongRunCrossesEveryChunkWithNoGapAndNoGrowth) {
    for (const int level : {bossStage() - 1, bossStage()}) {
        SCOPED_TRACE(level);
        if (level == bossStage()) {
            driver.run(1);
            openLevel(driver, level);
        }
        // Chunks are counted here by pointer but crossed by name below, so the names must differ
        // within a level, or the loop would run into its limit.
        const std::size_t laid = laidOn(level).size();
        // Only the first world's ordinary level is held to ten minutes; with 0 the loop ends as
        // soon as each chunk has been crossed.
        const int seconds = GetParam() == 1 && level < bossStage() ? 600 : 0;
        MissionManager::NumberOfQuests = 1000;
        MonkeyController2D& hero = *MonkeyController2D::Instance();
        hero.invincible = true;
        const LevelFactory& factory = *LevelFactory::instance;
        // Enemies of the pool with instanciran set are taken out with all that is below them, as
        // their number changes with the moment. What remains must stay constant.
        const auto keptObjects = [] {
            int count = countObjects(rootObjects());
            for (const EntityProperties* enemy : EntityProperties::in(sceneObject("__EnemiesPool")))
                if (enemy->instanciran) count -= countObjects({&enemy->object()});
            return count;
        };
        const auto pooledEnemies = sceneObject("__EnemiesPool").childCount();

        Autopilot pilot(driver);
        // The baseline is taken after 80 seconds of play, so what is built up to then is let
        // through. Any later difference, up or down, fails at the end.
        pilot.playFor(80);
        const int objectsAfterQuotas = keptObjects();
        std::set<std::string> crossed;
        for (int second = 80, chunkCount = 0, since = 0; second < seconds || crossed.size() < laid; ++second) {
            ASSERT_LT(second, 1500) << "some chunk never comes";
            pilot.playFor(1);
            const Rect view = Camera::main().view();
            // One ray down every 2 units, from the left edge of the view to 25 past its right
            // edge, so that ground must be laid before it comes into sight.
            for (float x = view.min.x; x < view.max.x + 25; x += 2)
                ASSERT_TRUE(Physics2D::linecast({x, 40}, {x, -40}, layerMask("Ground"))) << "a gap at " << x;
            // The exchange stores the new count and hands back the old one: going from 7 to 8
            // marks this second as the last progress. Fifteen seconds without such a change mean
            // that the hero is stuck.
            if (std::exchange(chunkCount, factory.brojacPrefaba) != factory.brojacPrefaba) since = second;
            // The last but one is taken as the chunk being crossed, the last being the one laid
            // ahead. The list must hold at least two.
            const std::string& current = factory.prefaboviUIgri.end()[-2]->name();
            ASSERT_LT(second - since, 15) << "held up in " << current;
            crossed.insert(current);
            ASSERT_LE(sceneObject("__EnemiesPool").childCount(), pooledEnemies + 10);
        }
        EXPECT_EQ(keptObjects(), objectsAfterQuotas);
    }
}

// The boss runs on the ground after the hero, and the hero must never have to stop or turn back with him behind.
TEST_P(CourseTest, ABossStageLaysItsOwnChunksWhichNeedNoStop) {
    // Both lists come from the same open scene, so their chunks can be compared by pointer.
    const std::vector<Chunk*> ordinary = laidOn(bossStage() - 1), boss = laidOn(bossStage());
    ASSERT_GE(boss.size(), 3u);
    for (const Chunk* chunk : boss) {
        SCOPED_TRACE(chunk->name());
        EXPECT_EQ(std::ranges::count(ordinary, chunk), 0);
        const auto& plateaus = chunk->get<Ground>("Ground/Surface").plateaus();
        // Each plateau after the first must start strictly lower than the one before it ends: 0 to
        // -6 passes, 0 to 3 does not.
        for (std::size_t i = 1; i < plateaus.size(); ++i)
            EXPECT_LT(plateaus[i].front().y, plateaus[i - 1].back().y) << "a cliff up at " << plateaus[i].front().x;
        for (const Collider2D* collider : chunk->object().getAllBelow<Collider2D>())
            EXPECT_FALSE(collider->hasTag("ZidZaOdbijanje") || collider->hasTag("Lijana")) << collider->object().name();
        EXPECT_TRUE(chunk->object().getAllBelow<MushroomDogadjaji>().empty());
    }
}

// After the three lessons' levels every level asks for a jump before its end. A hero who stops against a step fails to
// finish; one who hangs in the air or sinks below the view is a run that nobody can see or end.
TEST_P(CourseTest, AHeroLeftAloneNeverFinishesALevelAfterTheThirdAndStaysInView) {
    // The time is a limit, not a failure: a hero who is still held up when it runs out has not
    // finished, which is what the test wants.
    constexpr float heroHeight = 4.4f, longerThanAnyWin = 180;
    // Let the fixture's level finish arriving before another is opened.
    driver.run(1);
    // In world 1 the maximum lifts the start from level 1 to level 4.
    for (int level = std::max(4, (GetParam() - 1) * stagesPerWorld + 1); level <= bossStage(); ++level) {
        SCOPED_TRACE(level);
        openLevel(driver, level);
        // This is the only input of the run; from here on nobody makes him jump.
        driver.tap("GO screen");
        const MonkeyController2D& hero = *MonkeyController2D::Instance();
        for (float seconds = 0; !hero.isOutOfPlay() && seconds < longerThanAnyWin; seconds += 0.25f) {
            const Rect view = Camera::main().view();
            const Vec2 feet = hero.object().position();
            // Any overlap will do, so he may be partly cut off by the edge but not wholly gone.
            ASSERT_TRUE(view.overlaps({feet - Vec2(0.8f, 0), feet + Vec2(0.8f, heroHeight)}))
                << "out of view at " << feet.x << " " << feet.y;
            driver.run(0.25f);
        }
        EXPECT_NE(hero.state, MonkeyController2D::State::completed);
    }
}

// Wherever a death in the air comes, the fall ends on a floor, and after a continue there is a way on.
TEST_P(CourseTest, AContinueAfterAFallAnywhereFindsAWayOn) {
    MissionManager::NumberOfQuests = 1000;
    StagesParser::currentBananas = 1000;
    MonkeyController2D& hero = *MonkeyController2D::Instance();
    hero.invincible = true;
    const LevelFactory& factory = *LevelFactory::instance;
    RandomStream random;
    // All the falls happen in one run, each starting from where the last continue led.
    for (int fall = 0; fall < 16; ++fall) {
        {
            // The pilot lets go of the pointer when it is done.
            Autopilot pilot(driver);
            pilot.playFor(random.range(1.f, 6.f));
            // After the random stretch the pilot plays on for up to 100 beats, 10 seconds, until
            // the hero is in a jump, so that the death comes in the air.
            for (int beat = 0; beat < 100 && !(hero.inAir && hero.state == MonkeyController2D::State::jumped); ++beat)
                pilot.playFor(0.1f);
        }
        // Kept from before the fall, as the way made after the continue is measured from here.
        const float x = hero.object().position().x;
        std::string chunk;
        // The list may hold empty entries. The last chunk that begins at or left of the hero gives
        // its name to the messages.
        for (const auto& laid : factory.prefaboviUIgri)
            if (laid && laid->object().position().x <= x) chunk = laid->name();
        hero.majmunUtepanULetu();
        ASSERT_TRUE(driver.runUntil([&] { return driver.reach("Button Play_Revive").has_value(); }, 10))
            << "no floor under a fall at " << x << " in " << chunk;
        driver.tap("Button Play_Revive");
        ASSERT_FALSE(hero.isOutOfPlay());
        Autopilot pilot(driver);
        pilot.playFor(4);
        // The first 4 seconds are played with whatever protection the continue leaves him. Only
        // the 8 after them are played with the flag set by the test, and over all 12 he must get
        // more than 40 past the place of the fall.
        hero.invincible = true;
        pilot.playFor(8);
        ASSERT_FALSE(hero.isOutOfPlay()) << "after a fall at " << x << " in " << chunk;
        EXPECT_GT(hero.object().position().x, x + 40) << "held up after a fall at " << x << " in " << chunk;
    }
}

// A layout is known by the line of its ground.
std::string groundLine(const Chunk& chunk) {
    // Two decimals hide rounding noise, and the bar keeps the same points split into other
    // plateaus apart. Flat ground of 16 reads "0.00 0.00, 16.00 0.00, | ". Layouts that differ
    // only in platforms or slots count as one.
    std::string line;
    for (const Ground::Plateau& plateau : chunk.get<Ground>("Ground/Surface").plateaus()) {
        for (const Vec2 point : plateau) line += fmt::format("{:.2f} {:.2f}, ", point.x, point.y);
        line += "| ";
    }
    return line;
}

class LayoutTest : public EngineTest {
protected:
    // Only boots; the test opens a level of each world itself.
    LayoutTest() : EngineTest({.size = {1600, 720}}) { driver.boot(); }
};

// Each world's runs are mostly its own: few layouts that every world has, its own openers and boss stage, and layouts
// that come and go as its levels go on.
TEST_F(LayoutTest, EveryWorldHasLayoutsOfItsOwn) {
    struct World {
        std::map<std::string, std::string> openers, boss;
        std::set<std::string> laterThanFirst, retiredBeforeLast;
    };
    // From a ground line to the worlds that have it, counted here from 0.
    std::map<std::string, std::set<int>> worldsOfLine;
    std::vector<World> worlds(worldCount);
    for (int w = 0; w < worldCount; ++w) {
        const int first = w * stagesPerWorld + 1, last = first + stagesPerWorld - 1;
        // One scene answers for the whole world: the level limits of its chunks tell which are
        // missing at the first level or gone by the last.
        openLevel(driver, first);
        std::set<std::string> lines;
        for (const Chunk* chunk : chunks()) {
            lines.insert(groundLine(*chunk));
            if (chunk->minimumLevel > first) worlds[w].laterThanFirst.insert(chunk->name());
            if (chunk->maximumLevel < last) worlds[w].retiredBeforeLast.insert(chunk->name());
        }
        for (const std::string& line : lines) worldsOfLine[line].insert(w);
        for (const Ref<Object>& opener : LevelFactory::instance->openers())
            worlds[w].openers[opener->name()] = groundLine(opener->get<Chunk>());
        for (const Chunk* chunk : laidOn(last, true)) worlds[w].boss[chunk->name()] = groundLine(*chunk);
        // laidOn left the flag set, and the next world's first level is no boss stage.
        StagesParser::bossStage = false;
    }

    const int shared = static_cast<int>(
        std::ranges::count_if(worldsOfLine, [](const auto& entry) { return entry.second.size() == worldCount; }));
    EXPECT_LE(shared, 4);

    struct Row {
        const char* world;
        // All three are least numbers, so a world may gain layouts without a change here.
        int own, later, retired;
    };
    // One row a world: the layouts that no other world has, those that its first level does not meet, and those that
    // its last level no longer meets.
    const Row rows[worldCount] = {{"beach", 20, 6, 1},  {"savanna", 20, 6, 1}, {"jungle", 20, 6, 1},
                                  {"temple", 20, 6, 1}, {"volcano", 20, 6, 1}, {"ice", 20, 6, 1}};
    for (int w = 0; w < worldCount; ++w) {
        const Row& row = rows[w];
        SCOPED_TRACE(row.world);
        const auto own =
            std::ranges::count_if(worldsOfLine, [&](const auto& entry) { return entry.second == std::set{w}; });
        EXPECT_GE(own, row.own);
        EXPECT_GE(worlds[w].openers.size(), 3u);
        // A line that was not among the world's chunks would get an empty set from the map and
        // fail the comparison as well.
        for (const auto& [name, line] : worlds[w].openers) EXPECT_EQ(worldsOfLine[line], std::set{w}) << name;
        EXPECT_GE(worlds[w].boss.size(), 4u);
        for (const auto& [name, line] : worlds[w].boss) EXPECT_EQ(worldsOfLine[line], std::set{w}) << name;
        EXPECT_GE(std::ssize(worlds[w].laterThanFirst), row.later);
        EXPECT_GE(std::ssize(worlds[w].retiredBeforeLast), row.retired);
    }
}

// The end of the range is left out, so the worlds run from 1 to worldCount.
INSTANTIATE_TEST_SUITE_P(World, CourseTest, testing::Range(1, worldCount + 1), testing::PrintToStringParamName());

}  // namespace
