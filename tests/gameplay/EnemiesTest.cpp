/*
 * Sends the real hero into baboons, gorillas and the boss, and checks who wins, what is paid and
 * how the enemies move, die and come back. Most tests start a fresh run on a ground line with one
 * enemy on it, step the driver by frames, by distance or until something happens, and then read
 * the hero's state and the static counts in Manage. The enemy last met is kept in the fixture, and
 * the helpers that look at its body or reset it go through that reference. The boss is reached
 * through its own instance instead.
 */
#include <regex>

#include "EncounterTest.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/TextMesh.h"
#include "gameplay/BossScript.h"

namespace {

class EnemiesTest : public EncounterTest {
protected:
    // Each call begins a new run with cleared counts, so one test can go through many cases. The
    // enemy is put at height 0; on other ground the test moves it afterwards.
    Object& meetEnemy(std::string_view species, std::string_view kind, float x, std::string_view profile = flat) {
        member = meet(fmt::format("enemies/{}", species), fmt::format(R"(kind="{}" at="{} 0")", kind, x), profile);
        return body();
    }
    Object& body() const { return member->at("BaboonReal"); }
    const std::string& state() const { return body().get<Animator>().state(); }
    bool shown() const { return body().get<MeshRenderer>("Baboon").enabled(); }
    void reset() const { body().get<BabunDogadjaji_new>("_MajmunceNadrlja").ResetujBabuna(); }
    // Drops the hero from just above the head at 30 a second. The wait ends at the first point
    // earned, so the points must still be 0 when this is called.
    void stomp() {
        fly(Vec2(body().position()) + Vec2(-0.5f, 5.8f), {0, -30});
        EXPECT_TRUE(driver.runUntil(earnsPoints, 0.3f));
    }

    void meetBoss(std::string_view profile) { meet("enemies/Boss", "", profile); }
    // Valid only after meetBoss, which leaves member as it was.
    static Object& boss() { return BossScript::Instance()->object(); }
    /// From his front to the hero's back.
    float gap() const { return feet().x - boss().position().x; }

    // The root of the enemy last met. It stays where it was placed while the body below it moves,
    // so movement is read from body().
    Ref<Object> member;
};

TEST_F(EnemiesTest, EachKindPaysItsRewardOnceForAStomp) {
    struct Case {
        const char *species, *kind;
        int points, coins;
        // Null for the kinds that have no counter of their own.
        int* special = nullptr;
    };
    const Case cases[] = {
        {"Baboon", "idle", 40, 3},
        {"Gorilla", "drum", 40, 3},
        {"Baboon", "patrol", 40, 3},
        {"Gorilla", "jump", 50, 4},
        {"Baboon", "run", 70, 4},
        {"Gorilla", "runJump", 80, 5},
        {"Baboon", "fly", 60, 4, &Manage::fly_BaboonsKilled},
        {"Gorilla", "fly", 60, 4, &Manage::fly_GorillasKilled},
        {"Baboon", "boomerang", 70, 6, &Manage::boomerang_BaboonsKilled},
        {"Gorilla", "spear", 70, 6, &Manage::koplje_GorillasKilled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.kind, c.species));
        // Zeroed for each case, so that a sum of 1 below shows a single kill.
        Manage::baboonsKilled = Manage::gorillasKilled = 0;
        meetEnemy(c.species, c.kind, 25);
        step(3);
        stomp();
        step(3);
        EXPECT_GT(hero->body().velocity().y, 15) << "the bounce";
        // While it shows, the label hangs on the member and not on the body; the last check of the
        // case finds it back. Its name stays "+3Coins" whatever the reward, and only the text
        // changes, to "+4" for 4 coins.
        EXPECT_EQ(member->get<TextMesh>("+3CoinsHolder/+3Coins").text(), fmt::format("+{}", c.coins));

        driver.run(1.3f);
        EXPECT_FALSE(hero->killed);
        EXPECT_EQ(Manage::points, c.points);
        EXPECT_EQ(Manage::coinsCollected, c.coins);
        // The comparison counts as 1 or 0: one gorilla for a gorilla, none for a baboon.
        EXPECT_EQ(Manage::gorillasKilled, c.species == std::string("Gorilla"));
        EXPECT_EQ(Manage::baboonsKilled + Manage::gorillasKilled, 1);
        EXPECT_TRUE(!c.special || *c.special == 1);
        EXPECT_TRUE(body().find("+3CoinsHolder")) << "the label is back on the body";
    }
}

// Coming down on the head is a stomp; running or rising into the body, a fight.
TEST_F(EnemiesTest, TheHeadStompsAndTheBodyFights) {
    // Each row is a jump begun lead units before the enemy and held for so many frames. With one
    // frame against a baboon, 8 comes down on the head, 4 is still too near to get above it, and
    // 13 lands short and runs into the body. Longer holds carry farther and need a longer lead.
    const struct {
        const char* species;
        int frames;
        float lead;
        bool stomps;
    } jumps[] = {
        {"Baboon", 1, 8, true},    {"Baboon", 1, 4, false},      {"Baboon", 1, 13, false}, {"Baboon", 20, 14, true},
        {"Gorilla", 1, 9, true},   {"Gorilla", 1, 6, false},     {"Gorilla", 10, 8, true}, {"Gorilla", 20, 15, true},
        {"Gorilla", 40, 19, true}, {"Gorilla", 40, 3.5f, false},
    };
    for (const auto& [species, frames, lead, stomps] : jumps) {
        SCOPED_TRACE(fmt::format("{} from {}, held {} frames", species, lead, frames));
        meetEnemy(species, "drum", 40);
        passes(40 - lead);
        hold(frames);
        // The result is not checked, as a hero who loses the fight never gets to 50.
        passes(50, 2);
        EXPECT_EQ(Manage::points, stomps ? 40 : 0);
        EXPECT_EQ(hero->state == State::wasted, !stomps);
    }

    for (const char* species : {"Baboon", "Gorilla"}) {
        // Straight down anywhere over the head, as wide as the hero and the body together.
        for (const float across : {-2.f, -1.f, 0.f, 1.f, 2.f}) {
            SCOPED_TRACE(fmt::format("{} {} across", species, across));
            meetEnemy(species, "drum", 25);
            hero->state = State::idle;
            step(3);
            // The baboon is narrower, so its offsets shrink: 2 across becomes 1.7.
            fly(Vec2(body().position()) + Vec2(across * (species == std::string("Baboon") ? 0.85f : 1.f), 7.5f),
                {0, -30});
            EXPECT_TRUE(driver.runUntil(earnsPoints, 0.5f));
        }

        // Running into it, on level ground or down the steepest slope, is a fight.
        meetEnemy(species, "drum", 30);
        EXPECT_TRUE(reaches(State::wasted));
        EXPECT_EQ(state(), "Strike_1");
        meetEnemy(species, "drum", 30, "-40 0, 8 0, 40 -11, 200 -11");
        // The slope falls 11 over 32, so at x 30, 22 past its top, the ground lies at about -7.56.
        member->setY(-7.6f);
        EXPECT_TRUE(reaches(State::wasted));
        EXPECT_EQ(state(), "Strike_1");
        EXPECT_EQ(Manage::points, 0);
    }
}

// One tap, the enemy a little farther each time: he rises into it and fights, comes down onto its head and stomps it
// until he lands, and runs into it and fights again. Where a physics step falls never turns one into the other.
TEST_F(EnemiesTest, ATapStompsOrFightsByHowTheHeroComesNotByWhereAStepFalls) {
    // Both slopes change by 24 over 80, or 0.3 for each unit.
    constexpr std::string_view downhill = "-40 0, 4 0, 84 -24, 300 -24", uphill = "-40 0, 4 0, 84 24, 300 24";
    const struct {
        const char* species;
        float speed;
        std::string_view ground;
    } approaches[] = {
        {"Baboon", 16, flat},     {"Gorilla", 16, flat},     {"Baboon", 24, flat},    {"Gorilla", 24, flat},
        {"Baboon", 16, downhill}, {"Gorilla", 24, downhill}, {"Gorilla", 16, uphill}, {"Baboon", 24, uphill},
    };
    constexpr float pace = 0.05f;
    for (const auto& [species, speed, ground] : approaches) {
        std::string outcomes;
        for (float lead = 1; lead < speed; lead += pace) {
            // Started by hand, because the enemy can be placed only once the hero is at speed and
            // his exact position is known.
            begin(ground);
            Manage::clearCounts();
            // Start and top speed are made equal, so that he does not gather speed during the
            // approach.
            hero->maxSpeedX = hero->startSpeedX = speed;
            hero->body().setVelocity({speed, 0});
            passes(10);
            // Measured from where he really is after passing 10, so the part of a step by which he
            // overshoots does not blur the lead.
            const float x = feet().x + lead;
            // A ray from above finds the ground to stand the enemy on: downhill at x 20 that is
            // -4.8.
            const float floor = Physics2D::linecast({x, 100}, {x, -100}, layerMask("Ground")).point.y;
            member = place(fmt::format("enemies/{}", species), fmt::format(R"(kind="drum" at="{} {}")", x, floor));
            hold(1);
            driver.runUntil([&] { return earnsPoints() || hero->state == State::wasted; }, 2);
            // One letter for each lead. Being wasted counts as a fight even if points came too,
            // and a question mark, for neither within the time, can never match below.
            outcomes += earnsPoints() && hero->state != State::wasted ? 'S' : hero->state == State::wasted ? 'F' : '?';
        }
        SCOPED_TRACE(fmt::format("{} at {} on {}, from a lead of 1 by {}: {}", species, speed, ground, pace, outcomes));
        // The whole string must match, so there is one unbroken stretch of stomps between two of
        // fights: FFSSSF passes, FFSFSF does not.
        EXPECT_TRUE(std::regex_match(outcomes, std::regex("F+S+F+")));
    }
}

TEST_F(EnemiesTest, AShieldFellsOneEnemyByItsBodyOrItsSpear) {
    for (const auto& [kind, points] : {std::pair{"drum", 40}, {"spear", 70}}) {
        SCOPED_TRACE(kind);
        meetEnemy("Gorilla", kind, 20);
        // The second enemy shows that the shield is spent: the hero gets past the first unharmed
        // and falls to this one.
        place("enemies/Baboon", R"(at="45 0")");
        hero->activeShield = true;
        EXPECT_TRUE(passes(35));
        EXPECT_EQ(Manage::points, points);
        EXPECT_EQ(log->powerUps, std::vector{-3});
        EXPECT_TRUE(reaches(State::wasted));
    }
}

TEST_F(EnemiesTest, TheShockOfAHardLandingKillsWithoutABounce) {
    meetEnemy("Baboon", "drum", 8);
    // Switched on directly, so that the shock alone meets the enemy, without a jump or a swoop.
    hero->object().at("Impact").setActive(true);
    step(4);
    EXPECT_EQ(Manage::points, 40);
    EXPECT_LT(hero->body().velocity().y, 1);
}

// A swoop from high up lands with a blast that fells every enemy near, the one that the hero touches as he lands too.
TEST_F(EnemiesTest, ASwoopsLandingBlastWinsOverATouchInItsOwnStep) {
    constexpr std::string_view cliff = "-40 0, 10 0, 10 -40, 200 -40";
    // Running off the edge puts him in the air, the downward drag starts the swoop, and he has
    // landed once he is running again.
    const auto swoop = [&] {
        ASSERT_TRUE(reaches(State::jumped));
        driver.drag(rightHalf, rightHalf - Vec2(0, 200), 0.1f);
        ASSERT_TRUE(hero->powerfullImpact);
        ASSERT_TRUE(reaches(State::running));
    };
    begin(cliff);
    swoop();
    // A first swoop without enemies finds where he lands. The later ones repeat it on the same
    // ground, so enemies can be placed from that point on.
    const float landing = feet().x;
    const struct {
        const char *species, *kind;
        int points;
        float farthest;
    } enemies[] = {
        {"Baboon", "drum", 40, 9},
        {"Gorilla", "drum", 40, 9},
        // Farther, he comes down on the spear's point, which a swoop meets as it meets spikes.
        {"Gorilla", "spear", 70, 2.5f},
    };
    for (const auto& [species, kind, points, farthest] : enemies) {
        for (float beyond = 0; beyond < farthest; beyond += 0.1f) {
            SCOPED_TRACE(fmt::format("a {} {} {} beyond where he lands", kind, species, beyond));
            meetEnemy(species, kind, landing + beyond, cliff);
            member->setY(-40);
            swoop();
            step(3);
            // Exactly one reward, although the blast and the touch may both reach the enemy in the
            // same step.
            EXPECT_EQ(Manage::points, points);
            EXPECT_NE(hero->state, State::wasted);
        }
    }
}

TEST_F(EnemiesTest, TheyMoveAsTheirKindsShould) {
    struct Case {
        const char* kind;
        float x;
        // The corners of all the body's positions, not of its outline: the patrol goes from 30
        // left to 16.75 and never leaves the ground.
        Rect range;
        const char* lastState;
    };
    const Case cases[] = {
        {"patrol", 30, {{16.75f, 0}, {30, 0}}, "Walking_left"},
        {"jump", 30, {{30, 0}, {30, 6.5f}}, "Jump2"},
        {"fly", 30, {{30, 3}, {30, 7.5f}}, "Fly"},
        {"run", 60, {{60, 0}, {60, 0}}, "New State"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        meetEnemy("Baboon", c.kind, c.x);
        // An idle hero stays away, so the movement seen is the enemy's own. The runner at 60 does
        // not even set off.
        hero->state = State::idle;
        // Starts at the first position and grows with each of 360 frames.
        Rect range{body().position(), body().position()};
        for (int frame = 0; frame < 6 * 60; ++frame, step())
            range = {glm::min(range.min, Vec2(body().position())), glm::max(range.max, Vec2(body().position()))};
        EXPECT_LT(glm::distance(range.min, c.range.min), 0.4f);
        EXPECT_LT(glm::distance(range.max, c.range.max), 0.4f);
        EXPECT_EQ(state(), c.lastState);
    }

    meetEnemy("Baboon", "runJump", 30);
    hero->state = State::idle;
    // Without a collider the hero cannot be hit, so the leap can be followed to its landing and
    // the run after it.
    hero->collider().setEnabled(false);
    EXPECT_TRUE(driver.runUntil([&] { return body().position().y > 8; }, 3));
    EXPECT_TRUE(driver.runUntil([&] { return state() == "Running"; }, 1));
    EXPECT_LT(body().position().y, 1);
}

TEST_F(EnemiesTest, AResetUndoesAStrikeAndADeath) {
    meetEnemy("Baboon", "run", 40);
    ASSERT_TRUE(reaches(State::wasted));
    reset();
    step(30);
    EXPECT_EQ(state(), "Running");
    EXPECT_LT(body().localPosition().x, -5);

    // Placed anew in the middle of its fall, it must not vanish when the fall would have ended.
    meetEnemy("Baboon", "fly", 25);
    step(3);
    stomp();
    EXPECT_EQ(state(), "DeathJump");
    member->setX(80);
    reset();
    // Longer than a fall lasts: the leaper's test finds a killed body hidden after 1.1 seconds.
    driver.run(1.5f);
    EXPECT_TRUE(shown());
}

TEST_F(EnemiesTest, ALeaperKilledBeforeItsLeapStaysDown) {
    meetEnemy("Baboon", "runJump", 35);
    step(3);
    stomp();
    // The wait has to run out: any change of state within it would mean that the leap began after
    // all.
    EXPECT_FALSE(driver.runUntil([&] { return state() != "DeathJump"; }, 1.1f));
    EXPECT_FALSE(shown());
}

TEST_F(EnemiesTest, TheBossStompsStartsTheHeroAndNeverWinsBackTheGroundThatHeLoses) {
    // Before a boss is built there is no instance, and callers can test for that.
    EXPECT_FALSE(BossScript::Instance());
    // A wall at the end.
    meetBoss("-40 0, 150 0, 150 40, 400 40");
    hero->state = State::idle;
    BossScript::Instance()->comeIntoTheWorld();
    script("until state \"Boss 1\" Stomp");
    EXPECT_LT(glm::distance(boss().at("Boss 1").localPosition(), Vec3(0, -1, 0)), 1e-5f);
    // Together with the next wait this puts the hero's start between 1.9 and 2.1 seconds after the
    // stomp.
    driver.run(1.9f);
    EXPECT_EQ(hero->state, State::idle);
    EXPECT_TRUE(reaches(State::running, 0.2f));

    // At the hero's top speed, raised as the level's clock raises it, he keeps his distance.
    driver.run(2);
    // Both limits are raised together; a change to one alone would change the distance.
    hero->maxSpeedX = BossScript::Instance()->maxSpeedX = 17;
    driver.run(1);
    const float gap = this->gap();
    EXPECT_NEAR(boss().get<Rigidbody2D>().velocity().x, 17, 0.5f);
    driver.run(1);
    EXPECT_NEAR(this->gap(), gap, 0.3f);

    // Held up for a moment, the hero is that much nearer him for good.
    hero->stop = true;
    hero->body().setVelocity({0, 0});
    driver.run(0.3f);
    hero->stop = false;
    driver.run(1);
    // Standing for 0.3 seconds at 17 costs 5.1 units: a gap of 12 would become about 6.9. Two
    // seconds later it must still be the same, neither made up nor lost further.
    EXPECT_NEAR(this->gap(), gap - 17 * 0.3f, 0.6f);
    const float nearer = this->gap();
    driver.run(2);
    EXPECT_NEAR(this->gap(), nearer, 0.3f);

    // Stopped by the wall, he is caught at once.
    EXPECT_TRUE(passes(140, 5));
    EXPECT_TRUE(reaches(State::wasted, 1));
}

TEST_F(EnemiesTest, ABossLeftBehindByTheCourseCatchesNoOne) {
    // He cannot climb the step between them, and the hero stands at the wall ahead for long.
    meetBoss("-40 -3, -3 -3, -3 0, 60 0, 60 40, 300 40");
    hero->state = State::idle;
    BossScript::Instance()->comeIntoTheWorld();
    ASSERT_TRUE(reaches(State::running, 8));
    EXPECT_TRUE(passes(55, 5));
    EXPECT_FALSE(reaches(State::wasted, 5));
    EXPECT_LT(boss().position().x, -3);
}

TEST_F(EnemiesTest, TheBossStandsOverAFallenHeroAndRunsOnBehindHimAfterAContinue) {
    meetBoss(flat);
    build(spikes(40));
    hero->state = State::idle;
    BossScript::Instance()->comeIntoTheWorld();
    ASSERT_TRUE(reaches(State::running, 8));
    ASSERT_TRUE(reaches(State::wasted, 5));
    const float stoodAt = boss().position().x;
    driver.run(3);
    // Compared exactly, as he must stand still and not merely slow down.
    EXPECT_EQ(boss().position().x, stoodAt);
    EXPECT_LT(stoodAt, feet().x - 2);
    script("expect state \"Boss 1\" Gloat");

    // Stands in for the continue: it sets the fallen hero running again, and the boss must then
    // cover more than 25 in 3 seconds without closing to 3.
    hero->SetInvincible();
    driver.run(3);
    EXPECT_GT(boss().position().x, stoodAt + 25);
    EXPECT_GT(gap(), 3);
    script("expect state \"Boss 1\" Run");
}

TEST_F(EnemiesTest, TheOlderBaboonYieldsOnlyToAShieldAndComesBack) {
    const auto& baboon = meet("test/OlderBaboon", R"(at="20 0")").get<Animator>("Path/Body");
    // The label that the coins are written to, which this run has to bring itself. The kill gives
    // 3 coins but no points.
    build(R"(<Text name="CoinsGamePlayText"/>)");
    hero->activeShield = true;
    ASSERT_TRUE(passes(22));
    EXPECT_EQ(baboon.state(), "Death");
    EXPECT_EQ(log->powerUps, std::vector{-3});
    EXPECT_EQ(Manage::points, 0);
    script("expect text CoinsGamePlayText 3");
    driver.run(1.3f);
    EXPECT_EQ(baboon.state(), "Idle");

    const Object& runner = meet("test/OlderBaboon", R"(at="40 0" run="true")").at("Path/Body");
    // Being invincible does not help against this one, and he falls to it all the same.
    hero->invincible = true;
    EXPECT_TRUE(reaches(State::wasted));
    // It was placed at 40, so it has run at least 10 towards him.
    EXPECT_LT(runner.position().x, 30);
}

}  // namespace
