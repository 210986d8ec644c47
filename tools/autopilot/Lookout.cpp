/*
 * Turns the live scene into a Surroundings, the simplified picture on which the planner tries its
 * moves. survey() first goes over the colliders in sight, sorting them into floor samples,
 * platforms, bounce walls and things, and then over the tracked enemies, whose foreseen paths need
 * the finished floors. The tracks outlive a survey: survey() adds enemies as they come into sight,
 * while watch() measures their movement frame by frame and drops those that are gone. Boxes and
 * heads of things are relative to their place; floors and walls are in world coordinates.
 */
#include "autopilot/Lookout.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "gameplay/BabunDogadjaji_new.h"
#include "gameplay/BarrelExplode.h"
#include "gameplay/BossScript.h"
#include "gameplay/CollectCoin.h"
#include "gameplay/Ground.h"
#include "gameplay/Manage.h"
#include "gameplay/MissionManager.h"
#include "gameplay/MonkeyController2D.h"
#include "gameplay/MushroomDogadjaji.h"

namespace {

using Thing = Surroundings::Thing;
using Kind = Thing::Kind;
using Path = std::vector<Vec2>;

constexpr Vec2 sightBehind{20, 60}, sightAhead{70, 60};
// Has to lie below all real ground, since addFloors() keeps the higher value: a sample that no
// ground covers stays at this depth.
constexpr float noFloor = -100;

// Planner.cpp pays 4 points for each unit gained, so an enemy weighs as much as 20 units of
// ground, and a nuisance costs as much as 15.
constexpr float coinWorth = 12, enemyWorth = 80, barrelWorth = 100, diamondWorth = 50, giftWorth = 200,
                nuisanceWorth = -60, missionWorth = 500, missionCoinWorth = 20;

// How enemies move.
constexpr float gravity = 100;
constexpr float patrolLength = 13.25f, lowestFlight = 3, highestFlight = 7.5f;
// Out of every 1.6 seconds the enemy is in the air for 1 and on the ground for 0.6.
constexpr float jumpHeight = 6.5f, jumpSeconds = 1, jumpPeriod = 1.6f;
constexpr Vec2 leapDoubt{0.4f, 0.8f};
/// All that a weapon sweeps, about its owner's feet.
constexpr Rect boomerangSweep{{-8.1f, 0.6f}, {0, 2.7f}}, spearSweep{{-5.3f, 1.8f}, {0, 2.2f}};
/// How much of its bounds a round collider surely fills.
constexpr float roundness = 0.85f;
// On level ground a leap at 43 against a gravity of 100 lasts about 0.86 seconds, rises some 9
// units and drifts about 6.6 to the left.
constexpr float leapDepth = 30, leapSpeed = 43, leapingPace = 7.65f, runningPace = 17;

/// `bonus` while the level still needs more of something.
float ifNeeded(int MissionTemplate::*target, int count, float bonus = missionWorth) {
    if (MissionManager::NumberOfQuests <= 0) return 0;
    return count < MissionManager::missions.at(MissionManager::currentLevel).*target ? bonus : 0;
}

float worthOf(const BabunDogadjaji_new& enemy) {
    using M = MissionTemplate;
    // The name two levels up tells the kind, and whatever is no Gorilla counts as a baboon.
    // Bonuses add up: a flying gorilla is worth 80 + 500 + 500 = 1080 while the level needs both
    // gorillas and flying ones.
    if (contains(enemy.object().up(2).name(), "Gorilla"))
        return enemyWorth + ifNeeded(&M::gorilla, Manage::gorillasKilled) +
               (enemy.fly ? ifNeeded(&M::fly_gorilla, Manage::fly_GorillasKilled) : 0) +
               (enemy.koplje ? ifNeeded(&M::koplje_gorilla, Manage::koplje_GorillasKilled) : 0);
    return enemyWorth + ifNeeded(&M::baboons, Manage::baboonsKilled) +
           (enemy.fly ? ifNeeded(&M::fly_baboons, Manage::fly_BaboonsKilled) : 0) +
           (enemy.boomerang ? ifNeeded(&M::boomerang_baboons, Manage::boomerang_BaboonsKilled) : 0);
}

float worthOfDiamond(const std::string& name) {
    using M = MissionTemplate;
    const int red = Manage::redDiamonds, blue = Manage::blueDiamonds, green = Manage::greenDiamonds;
    // A diamond counts towards the total and towards its own colour, so it can be worth 50 + 500 +
    // 500. A name with neither Red nor Blue counts as green.
    return diamondWorth + ifNeeded(&M::diamonds, red + blue + green) +
           (contains(name, "Red")    ? ifNeeded(&M::red_diamonds, red)
            : contains(name, "Blue") ? ifNeeded(&M::blue_diamonds, blue)
                                     : ifNeeded(&M::green_diamonds, green));
}

/// Anything but an enemy's body.
std::optional<Thing> recognise(const Collider2D& collider) {
    const Object& object = collider.object();
    const std::string& name = object.name();
    const Vec2 place = object.position();
    const float share = dynamic_cast<const CircleCollider2D*>(&collider) ? roundness : 1;
    const Rect box = Rect::around(collider.bounds().centre() - place, collider.bounds().size() * share);
    const auto prize = [&](float worth) { return Thing{Kind::Prize, box, {place}, worth}; };

    // Comes before the tag test, so that no collider belonging to a boss is taken for a plain
    // hazard.
    if (object.tryGetAbove<BossScript>()) return std::nullopt;
    if (object.hasTag("Enemy")) return Thing{Kind::Hazard, box, {place}};
    if (object.hasTag("Lijana")) return Thing{Kind::Liana, box, {place}};
    if (const auto* mushroom = object.tryGet<MushroomDogadjaji>())
        return mushroom->tip == MushroomDogadjaji::Tip::Feder ? Thing{Kind::Spring, box, {place}}
                                                              : prize(nuisanceWorth);
    if (object.tryGet<CollectCoin>())
        return prize(coinWorth + ifNeeded(&MissionTemplate::coins, Manage::coinsCollected, missionCoinWorth));
    if (object.tryGet<BarrelExplode>())
        return prize(barrelWorth + ifNeeded(&MissionTemplate::barrels, Manage::barrelsSmashed));
    // Has to precede the suffix test, which a name ending in Diamond_collect would also pass, at
    // the worth of a gift.
    if (contains(name, "Diamond_collect")) return prize(worthOfDiamond(name));
    if (name.ends_with("_collect") || contains(name, "CoinsBag")) return prize(giftWorth);
    if (name == "BananaFog") return prize(nuisanceWorth);
    return std::nullopt;
}

void addFloors(Surroundings& around, const Ground& ground) {
    const Vec2 origin = ground.object().position();
    // The ends of the ground in its own coordinates; this needs at least one plateau, and points
    // in the first and the last.
    const float from = ground.plateaus().front().front().x, to = ground.plateaus().back().back().x;
    for (std::size_t i = 0; i < around.floors.size(); ++i) {
        // Samples lie in the middle of their cells: with `left` at 10 the first is at 10.125.
        // Where grounds overlap, the higher one wins.
        const float x = around.left + (static_cast<float>(i) + 0.5f) * Surroundings::floorStep - origin.x;
        if (x >= from && x <= to) around.floors[i] = std::max(around.floors[i], origin.y + ground.heightAt(x));
    }
}

/// To and fro along one axis, between `low` and `high`.
Path shuttle(Vec2 place, int axis, float step, float low, float high) {
    Path path;
    // Entry 0 is the present, so a full path has horizon + 1 = 145 entries.
    while (path.size() <= Surroundings::horizon) {
        path.push_back(place);
        // The turn comes after the limit is reached, so the path may overshoot by less than a
        // step: with `high` at 7.5 and a step of 0.2, it goes 7.4, 7.6, 7.4.
        if (step > 0 ? place[axis] >= high : place[axis] <= low) step = -step;
        place[axis] += step;
    }
    return path;
}

/// A run to the left, with a leap once the enemy is left of `leapX`, which moves on at the hero's speed.
Path charge(Vec2 place, Vec2 velocity, float leapX, float heroSpeed, const Surroundings& around) {
    Path path;
    for (; path.size() <= Surroundings::horizon; leapX += heroSpeed * Time::frameSeconds) {
        path.push_back(place);
        // After the leap the mark drops to -noLimit, so there is no second one; a caller that
        // expects no leap passes that from the start.
        if (place.x < leapX) {
            velocity = {-leapingPace, leapSpeed};
            leapX = -noLimit;
        }
        velocity.y -= gravity * Time::frameSeconds;
        // Ground one unit to the left that is at least a unit higher blocks the run, but not the
        // fall.
        if (around.floorAt(place.x - 1) < place.y + 1) place.x += velocity.x * Time::frameSeconds;
        place.y += velocity.y * Time::frameSeconds;
        if (place.y < around.floorAt(place.x)) {
            place.y = around.floorAt(place.x);
            // Landing turns the slower drift of a leap into a full run, while an enemy that was
            // not moving left stays where it is.
            velocity = {velocity.x < 0 ? -runningPace : 0, 0};
        }
    }
    return path;
}

/// Jumps on the spot, `seconds` into one of them.
Path hops(Vec2 ground, float seconds) {
    Path path;
    for (; path.size() <= Surroundings::horizon; seconds += Time::frameSeconds) {
        // Holding t at 1 keeps the enemy on the ground until the next jump. At 2.1 seconds the
        // remainder is 0.5, the top of the arc: 4 * 6.5 * 0.25 = 6.5 units up.
        const float t = std::min(std::fmod(seconds, jumpPeriod) / jumpSeconds, 1.f);
        path.emplace_back(ground.x, ground.y + 4 * jumpHeight * t * (1 - t));
    }
    return path;
}

/// `step` is how far it moved in the last frame; one that has yet to wake is taken to stand still.
Thing foresee(const BabunDogadjaji_new& enemy, Vec2 step, const Surroundings& around, float heroSpeed) {
    const Vec2 feet = enemy.object().position(), home = enemy.object().up(2).position();
    // The single path entry means standing still, and remains unless a branch below replaces it.
    Thing thing{Kind::Enemy, {}, {feet}, worthOf(enemy)};
    for (const Collider2D* part : enemy.object().getAll<Collider2D>()) {
        thing.box.min = glm::min(thing.box.min, part->bounds().min - feet);
        thing.box.max = glm::max(thing.box.max, part->bounds().max - feet);
    }
    const Rect head = enemy.get<Collider2D>("../_BabunNadrlja").bounds();
    thing.head = {head.min - feet, head.max - feet};

    if (enemy.fly) {
        // An enemy just sighted has a step of zero, which keeps it in place here until watch() has
        // measured a frame.
        thing.path = shuttle(feet, 1, step.y, home.y + lowestFlight, home.y + highestFlight);
    } else if (enemy.patrol) {
        thing.path = shuttle(feet, 0, step.x, home.x - patrolLength, home.x);
    } else if (enemy.run || enemy.runAndJump) {
        // With the right edge of the view at 100, the leap comes at 70. An enemy already left of
        // that, or a unit or more above the floor, is given no leap.
        const float leapX = Camera::main().view().max.x - leapDepth;
        const bool willLeap = enemy.runAndJump && feet.x >= leapX && feet.y < around.floorAt(feet.x) + 1;
        thing.path = charge(feet, step / Time::frameSeconds, willLeap ? leapX : -noLimit, heroSpeed, around);
        if (willLeap) {
            // A frame's error in the leap's moment is the difference between a stomp and a death.
            thing.kind = Kind::Hazard;
            thing.box = {thing.box.min - leapDoubt, thing.box.max + leapDoubt};
        }
    } else if (const auto& animator = enemy.get<Animator>(".."); animator.isIn("Jump2")) {
        thing.path = hops(home, animator.normalizedTime() * jumpPeriod);
    }
    return thing;
}

}  // namespace

void Lookout::watch() {
    // Has to come first, because the loop below follows every enemy reference.
    std::erase_if(tracks_, [](const Track& track) { return !track.enemy || !track.enemy->get<Collider2D>().live(); });
    for (Track& track : tracks_) {
        const Vec2 feet = track.enemy->object().position();
        // Taken as the movement of one frame, so a frame without a call would make the enemy seem
        // twice as fast.
        track.step = feet - std::exchange(track.feet, feet);
    }
}

Surroundings Lookout::survey(const MonkeyController2D& hero) {
    const Vec2 feet = hero.object().position();
    Surroundings around;
    around.left = std::floor(feet.x - sightBehind.x);
    // (20 + 70) / 0.25 makes 360 samples.
    around.floors.assign(static_cast<std::size_t>((sightBehind.x + sightAhead.x) / Surroundings::floorStep), noFloor);

    Rect sight{feet - sightBehind, feet + sightAhead};
    if (!seesOffScreen_) {
        const Rect view = Camera::main().view();
        sight = {glm::max(sight.min, view.min), glm::min(sight.max, view.max)};
    }
    std::vector<const Ground*> grounds;
    for (const Collider2D* collider : Physics2D::overlapArea(sight)) {
        const Object& object = collider->object();
        if (auto* enemy = object.tryGet<BabunDogadjaji_new>()) {
            // An enemy may be known from an earlier survey or have more than one collider in
            // sight; a second track would list it twice.
            if (std::ranges::none_of(tracks_, [&](const Track& track) { return track.enemy == enemy; }))
                tracks_.push_back({enemy, object.position()});
        } else if (const auto* ground = object.tryGetAbove<Ground>()) {
            // A ground may own several colliders, but is sampled once, over its whole length.
            if (std::ranges::count(grounds, ground) == 0) addFloors(around, *grounds.emplace_back(ground));
        } else if (object.hasTag("Footer")) {
            around.platforms.push_back(collider->bounds());
        } else if (object.hasTag("ZidZaOdbijanje")) {
            around.bounceWalls.push_back(collider->bounds());
        } else if (const auto thing = recognise(*collider)) {
            around.things.push_back(*thing);
        }
    }
    if (!seesOffScreen_) {
        // What the ground does past the edges of the view is anybody's guess.
        for (std::size_t i = 0; i < around.floors.size(); ++i) {
            // Grounds that merely reach into sight were sampled beyond it too, so those samples
            // are wiped again.
            const float x = around.left + (static_cast<float>(i) + 0.5f) * Surroundings::floorStep;
            if (x < sight.min.x || x > sight.max.x) around.floors[i] = noFloor;
        }
    }
    // Waits until the floors are complete, since charge() runs along them. Tracked enemies are
    // foreseen even when they have left the sight.
    for (const Track& track : tracks_) {
        const BabunDogadjaji_new& enemy = *track.enemy;
        around.things.push_back(foresee(enemy, track.step, around, hero.startSpeedX));
        // The weapon's flight is not foreseen: one still box at the owner's last noted feet covers
        // its whole sweep.
        if (enemy.boomerang || enemy.koplje)
            around.things.push_back({Kind::Hazard, enemy.koplje ? spearSweep : boomerangSweep, {track.feet}});
    }

    std::ranges::stable_sort(around.things, {},
                             [&](const Thing& thing) { return std::abs(thing.place(0).x - feet.x); });
    // Planner.cpp lists things in an array of mostThings entries, so more would overrun it. After
    // the sort, those dropped are the farthest.
    if (around.things.size() > Surroundings::mostThings)
        around.things.erase(around.things.begin() + Surroundings::mostThings, around.things.end());
    return around;
}
