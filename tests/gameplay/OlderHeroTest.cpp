/*
 * Sends the two older heroes through small stages and checks how they run, collect, die, finish,
 * hang and use a shield. Each test starts with begin(), which opens a stage, puts a message log on
 * the manager object, builds extra props from markup and sets the hero running. The tests then
 * step the driver until the hero reaches a place or state, and read the result from the hero, the
 * log and the scene. Behaviour shared by the heroes is looped over bothHeroes, while behaviour
 * that differs names one stage.
 */
#include "gameplay/CameraFollow2D_new.h"
#include "gameplay/HeroTest.h"
#include "gameplay/Manage.h"
#include "gameplay/legacy/MonkeyController2D_bekapce.h"

namespace {

constexpr std::string_view backup = "OlderHeroStage", oldest = "OldestHeroStage";
constexpr std::string_view bothHeroes[] = {backup, oldest};

/// One of the older heroes on flat ground, with its cameras and a manager that writes down its messages.
class OlderHeroTest : public EngineTest {
protected:
    using State = HeroController::State;

    OlderHeroTest() { types().add<MessageLog>("MessageLog"); }

    // May be called several times in one test. It lets go of a press left from the previous pass,
    // and it looks up log and hero again because each call opens the stage anew. The hero is set
    // running only after the props are built and two steps have passed.
    void begin(std::string_view stage, std::string_view things = {}) {
        driver.release();
        driver.openScene(stage);
        log = sceneObject("_GameManager").add<MessageLog>();
        if (!things.empty()) build(things);
        hero = taggedObject("Monkey").get<HeroController>();
        step(2);
        hero->state = State::running;
    }
    static std::string item(std::string_view name, float x) {
        return fmt::format(R"(<use prefab="pickups/Hovering" item="{}" at="{} 2.6 1"/>)", name, x);
    }
    // The box is 2 wide and 4 high and stands on the given point: trigger(..., 30) covers x 29 to
    // 31 and heights 0 to 4, while y = 4 lifts it to heights 4 to 8.
    static std::string trigger(std::string_view attributes, float x, float y = 0) {
        return fmt::format(R"(<object {} at="{} {}"><BoxCollider2D size="2 4" offset="0 2" trigger="true"/></object>)",
                           attributes, x, y);
    }
    float x() const { return hero->object().position().x; }
    float y() const { return hero->object().position().y; }
    bool passes(float at) {
        return driver.runUntil([&] { return x() >= at; }, 10);
    }
    /// Seconds until the manager has been told `ending`.
    float secondsUntil(std::string_view ending) {
        int frames = 0;
        // The limit of 600 frames ends the wait when the message never comes; the caller's time
        // check then fails instead of the test hanging. A message already in the log gives 0.
        while (!contains(log->endings, ending) && frames < 600) {
            step();
            ++frames;
        }
        return static_cast<float>(frames) / Time::framesPerSecond;
    }

    Ref<HeroController> hero;
    Ref<MessageLog> log;
};

TEST_F(OlderHeroTest, RunsJumpsAndLandsRunning) {
    for (const std::string_view stage : bothHeroes) {
        SCOPED_TRACE(stage);
        begin(stage);
        ASSERT_TRUE(passes(30));
        EXPECT_EQ(hero->state, State::running);
        EXPECT_NEAR(hero->body().velocity().x, 16, 0.5f);

        driver.press({900, 400});
        step(10);
        driver.release();
        float top = y();
        // The condition also records: every check raises top before it looks at the state, so the
        // peak of the jump is known once the hero runs again.
        ASSERT_TRUE(driver.runUntil(
            [&] {
                top = std::max(top, y());
                return hero->state == State::running;
            },
            5));
        EXPECT_GT(top, 3);
        EXPECT_NEAR(y(), 0, 0.2f);
        EXPECT_GT(hero->body().velocity().x, 10);
    }
}

TEST_F(OlderHeroTest, TheBackupHeroCollectsByExactNamesAndGetsThemBack) {
    // The points are static and may hold a value from before, so only the gain is compared.
    const int points = Manage::points;
    begin(backup, item("Banana_collect", 20) + item("Dijamant_collect", 30) + item("Diamond_collect", 40) +
                      item("Shield_collect", 50));
    ASSERT_TRUE(passes(25));
    EXPECT_FALSE(findObject("Banana_collect"));
    ASSERT_TRUE(passes(55));
    EXPECT_EQ(Manage::points - points, 250);
    // Passed like the others, yet still there: this hero takes Dijamant_collect, but not the
    // similar Diamond_collect.
    EXPECT_TRUE(findObject("Diamond_collect"));
    EXPECT_FALSE(findObject("Shield_collect"));
    EXPECT_EQ(log->powerUps, std::vector<int>{Manage::Shield});
    EXPECT_TRUE(hero->activeShield);
    // Even after a death.
    hero->get<MonkeyController2D_bekapce>().majmunUtepan();
    step(75);
    EXPECT_TRUE(findObject("Dijamant_collect"));
}

TEST_F(OlderHeroTest, TheOldestHeroKnowsThreePowerUpsAndKeepsThem) {
    // Here the names work the other way round: Magnet and Banana_Shield count as power-ups, while
    // the two names ending in _collect are run through and left lying.
    begin(oldest,
          item("Magnet_collect", 20) + item("Banana_collect", 25) + item("Magnet", 30) + item("Banana_Shield", 40));
    ASSERT_TRUE(passes(45));
    EXPECT_EQ(log->powerUps, (std::vector<int>{Manage::Magnet, Manage::Shield}));
    EXPECT_TRUE(findObject("Magnet_collect"));
    EXPECT_TRUE(findObject("Banana_collect"));
    // More than twice the 75 steps after which the backup hero's item is back, and the magnet is
    // still gone.
    step(180);
    EXPECT_FALSE(findObject("Magnet"));
}

TEST_F(OlderHeroTest, DiesWithoutAContinueAndFinishesWithoutADance) {
    for (const std::string_view stage : bothHeroes) {
        SCOPED_TRACE(stage);
        // On the ground the hero slides back for about a second before the failure is shown.
        begin(stage, trigger(R"(name="Spikes" tag="Enemy")", 30));
        ASSERT_TRUE(driver.runUntil([&] { return hero->state == State::wasted; }, 5));
        // The clock starts at the step in which the hero became wasted, so this is the delay
        // between the death and the message.
        EXPECT_NEAR(secondsUntil("failed;"), 1, 0.1f);
        EXPECT_EQ(log->endings, "failed;");
        EXPECT_TRUE(taggedObject("MainCamera").up().get<CameraFollow2D_new>().stopFollow);

        // In the air it falls, and the failure follows in half a second.
        begin(stage, trigger(R"(name="Spikes" tag="Enemy")", 30, 4));
        ASSERT_TRUE(passes(20));
        // The enemy's box begins at height 4, so the hero jumps at x 20 to meet it at x 30 while
        // off the ground.
        driver.press({900, 400});
        step(10);
        driver.release();
        ASSERT_TRUE(driver.runUntil([&] { return hero->state == State::wasted; }, 5));
        EXPECT_NEAR(secondsUntil("failed;"), 0.5f, 0.05f);

        begin(stage, trigger(R"(name="Line" tag="Finish")", 30));
        ASSERT_TRUE(driver.runUntil([&] { return hero->state == State::completed; }, 5));
        EXPECT_NEAR(secondsUntil("win;"), 1.25f, 0.05f);
        // Finishing does not stop the hero: it is still running on when the win is told.
        EXPECT_GT(hero->body().velocity().x, 10);
    }
}

TEST_F(OlderHeroTest, HangsOnTheGamesLianaUntilAPressOnTheRight) {
    for (const std::string_view stage : bothHeroes) {
        SCOPED_TRACE(stage);
        begin(stage, R"(<use prefab="props/Liana" at="20 12"/>)");
        ASSERT_TRUE(passes(13));
        driver.press({900, 400});
        ASSERT_TRUE(driver.runUntil([&] { return hero->state == State::lijana; }, 2));
        driver.release();
        // Letting go of the press must not drop the hero; it still hangs after 120 steps and
        // leaves only on a new press.
        step(120);
        EXPECT_EQ(hero->state, State::lijana);
        driver.press({900, 400});
        step(2);
        driver.release();
        EXPECT_EQ(hero->state, State::jumped);
        EXPECT_GT(hero->body().velocity().y, 10);
        ASSERT_TRUE(driver.runUntil([&] { return hero->state == State::running; }, 5));
    }
}

TEST_F(OlderHeroTest, TheModelsClimbingEventLiftsTheHeroOntoALedge) {
    begin(backup);
    // begin() leaves the hero running. Standing still, it owes the whole shift of 2 in x to the
    // climb.
    hero->state = State::idle;
    step(10);
    const Vec2 start = hero->object().position();
    // The event of the hero model's clip, which only the older heroes answer.
    hero->majmun->send("StartClimbing");
    step(34);
    EXPECT_NEAR(hero->object().position().x, start.x + 2, 0.05f);
    // Up to 1.85 higher, less what the body's own fall takes back meanwhile.
    EXPECT_GT(hero->object().position().y, start.y + 0.5f);
}

TEST_F(OlderHeroTest, AShieldTakesOneEnemyForGood) {
    begin(backup, item("Shield_collect", 10) + trigger(R"(name="Baboon" tag="Enemy")", 30));
    ASSERT_TRUE(passes(40));
    EXPECT_EQ(hero->state, State::running);
    // The loss of a power-up is told as its negative value, so the log shows the shield gained and
    // then spent.
    EXPECT_EQ(log->powerUps, (std::vector<int>{Manage::Shield, -Manage::Shield}));
    EXPECT_FALSE(hero->activeShield);
    EXPECT_FALSE(sceneObject("Baboon").get<Collider2D>().enabled());
}

}  // namespace
