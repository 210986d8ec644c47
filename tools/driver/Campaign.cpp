#include "driver/Campaign.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "driver/Driver.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "gameplay/MonkeyController2D.h"
#include "progress/Progress.h"
#include "progress/StagesParser.h"
#include "ui/SceneIndex.h"

namespace {

/// A scene that does not move on for this long has stopped the campaign.
constexpr float patience = 30;

bool isWon(int number) { return Progress::level(number - 1).isWon(); }
bool isOpen(int number) { return Progress::level(number - 1).isOpen(); }
int worldOf(int number) { return (number - 1) / stagesPerWorld; }

/// The level to play next: the first that is not won, or, while the world it opens is closed for want of stars, the
/// won level of the world before it that holds the fewest.
int nextLevel(int last) {
    int first = 1;
    while (first < last && isWon(first)) ++first;
    if (isOpen(first) && Progress::worldIsEarned(worldOf(first))) return first;
    const int from = levelIndex(worldOf(first - 1), 0) + 1;
    int best = from;
    for (int number = from; number < first; ++number)
        if (Progress::level(number - 1).stars < Progress::level(best - 1).stars) best = number;
    if (Progress::level(best - 1).stars >= starsPerLevel)
        throw Error(fmt::format("level {} stays closed with every level before it at three stars", first));
    return best;
}

/// Taps the first of `names` that comes into reach, at rest, within `seconds`; which one, or nothing.
std::optional<std::string_view> tapFirst(Driver& driver, std::initializer_list<std::string_view> names,
                                         float seconds = 0) {
    std::optional<std::string_view> found;
    const auto anyInReach = [&] {
        for (const std::string_view name : names)
            if (driver.reach(name)) return (found = name).has_value();
        return false;
    };
    if (!driver.runUntil(anyInReach, seconds)) return std::nullopt;
    driver.tap(*found);
    return found;
}

/// Drags the sea or the island's map, as a player would, until `name` is in reach: each drag brings it most of the way
/// to the middle of the screen, after the view has had `settleSeconds` to come to it by itself.
void bringIntoReach(Driver& driver, std::string_view name, float settleSeconds = 2) {
    constexpr int mostDrags = 8;
    constexpr float longestDrag = 0.35f;
    const auto inReach = [&] { return driver.reach(name).has_value(); };
    for (int drag = 0; drag < mostDrags && !driver.runUntil(inReach, settleSeconds); ++drag) {
        const Object* target = findObject(name);
        if (!target) return;
        const Vec2 middle = Screen::size() * 0.5f, most = Screen::size() * longestDrag;
        const Vec2 way = middle - Camera::main().worldToScreen(target->position());
        const Vec2 move{std::clamp(way.x, -most.x, most.x), std::clamp(way.y, -most.y, most.y)};
        driver.drag(middle - move * 0.5f, middle + move * 0.5f, 0.4f);
    }
}

/// Runs until the scene is no longer `scene`.
void leave(Driver& driver, int scene) {
    if (!driver.runUntil([&] { return Scenes::index() != scene; }, patience))
        throw Error(fmt::format("the campaign is stuck in scene \"{}\"", Scenes::name()));
    driver.step();
}

class Campaign {
public:
    Campaign(Driver& driver, int last, const Skill& skill, int maxTries)
        : driver_(driver), last_(last), maxTries_(maxTries), skill_(skill) {}

    CampaignRecord play() {
        if (!driver_.runUntil([] { return StagesParser::stagesLoaded; })) throw Error("the game has not started");
        while (!isOver()) {
            const int scene = Scenes::index();
            if (Scenes::name() == SceneName::tutorial ||
                (scene >= SceneIndex::run(0) && scene < SceneIndex::run(worldCount)))
                playRun();
            else if (scene >= SceneIndex::islandMap(0) && scene < SceneIndex::islandMap(worldCount))
                onIslandMap(scene - SceneIndex::islandMap(0));
            else if (scene == SceneIndex::mainMenu)
                driver_.tap("Play");
            else if (scene == SceneIndex::allMaps)
                openIsland(worldOf(nextLevel(last_)));
            else if (scene == SceneIndex::closing)
                throw Error(fmt::format("the closing scene came before level {} was won", last_));
            leave(driver_, scene);
        }
        return record_;
    }

private:
    bool isOver() const { return isWon(last_) && (last_ < levelCount || Scenes::index() == SceneIndex::closing); }

    /// The sea shows a few islands at a time, and glides to the newest when it opens: one out of view is dragged into
    /// it, as a player would.
    void openIsland(int world) {
        const std::string card = std::to_string(world);
        bringIntoReach(driver_, card, 5);
        driver_.tap(card);
    }

    void onIslandMap(int world) {
        const int target = nextLevel(last_);
        // Popups that come on their own: a chest's rewards, an offer, the loss of a connection.
        while (tapFirst(driver_,
                        {"Button_CollectReward", "Button_WatchVideoNO", "Button_UnlockBonusNO", "Button_CheckOK"}, 1))
            ;
        // The hand that points at the shop house, and then at a hat to buy.
        if (findObject("TutorialShop")) {
            driver_.tap("ShopKucica");
            const auto pointing = [] { return findObject("TutorialShop") != nullptr; };
            if (!driver_.runUntil([&] { return !pointing(); }) || !driver_.runUntil(pointing))
                throw Error("the shop's lesson does not point at a hat");
            // The hand points on at the button until the hat is bought and then worn.
            for (int tap = 0; pointing(); ++tap) {
                if (tap == 3) throw Error("the shop's lesson does not end");
                driver_.tap("Buy Button");
                driver_.run(1);
            }
            driver_.tap("ButtonBackShop");
        }
        if (worldOf(target) != world) return driver_.tap("ButtonBackToWorlds");
        if (driver_.reach("Button_MissionPlay")) {
            if (StagesParser::currentLevel == target) return driver_.tap("Button_MissionPlay");
            driver_.tap("Button_MissionCancel");
        }
        const std::string card = fmt::format("Level{}", numberInWorld(target - 1));
        bringIntoReach(driver_, card);
        driver_.tap(card);
        // On the way the hero may pass a television, which offers a video.
        for (int popup = 0; popup < 3; ++popup) {
            const auto tapped = tapFirst(driver_, {"Button_MissionPlay", "Button_WatchVideoNO"}, patience);
            if (!tapped) break;
            if (*tapped == "Button_MissionPlay") return;
        }
        throw Error(fmt::format("level {}'s missions did not come up", target));
    }

    void playRun() {
        const int number = StagesParser::currentLevel;
        CampaignRecord::Level& level = record_.levels.at(number - 1);
        const bool replay = isWon(number);
        // Each try slips in its own places.
        Skill skill = skill_;
        skill.seed = skill_.seed * 7919 + static_cast<std::uint64_t>(number * 64 + level.tries + level.replays);
        const RunResult result = Autopilot(driver_, skill).play();
        if (!replay) {
            ++level.tries;
            level.seconds += result.seconds;
        } else {
            ++level.replays;
        }
        if (result.won) level.stars = Progress::level(number - 1).stars;
        fmt::print("level {} {}{} tries={}\n", number, replay ? "replay " : "", result.toString(), level.tries);
        if (result.won) {
            while (tapFirst(driver_, {"RateButtonNO", "WatchButtonNO"}, 1))
                ;
            driver_.tap("Button Next_Win");
            return;
        }
        if (!replay && level.tries >= maxTries_)
            throw Error(fmt::format("level {} was lost {} times", number, level.tries));
        // A hero who is stuck and unhurt is started again from the pause screen, as a player would.
        if (!MonkeyController2D::Instance()->isOutOfPlay()) {
            driver_.tap("Pause Button");
            driver_.tap("Restart Button_Pause");
            return;
        }
        // A continue is declined, and so is the video after it: the autopilot plays each try from the start.
        for (int screen = 0; screen < 4; ++screen) {
            const auto tapped =
                tapFirst(driver_, {"Button Cancel", "Button Cancel_Video", "Button Restart_Failed"}, patience);
            if (tapped == "Button Restart_Failed") return;
            if (!tapped) break;
        }
        throw Error(fmt::format("level {}'s failure offers no restart", number));
    }

    Driver& driver_;
    int last_, maxTries_;
    Skill skill_;
    CampaignRecord record_;
};

}  // namespace

std::vector<std::string> CampaignRecord::summary() const {
    std::vector<std::string> lines;
    for (int world = 0; world < worldCount; ++world) {
        int played = 0, tries = 0, worst = 0, stars = 0, replays = 0;
        float seconds = 0, longest = 0;
        for (int stage = 0; stage < stagesPerWorld; ++stage) {
            const Level& level = levels[levelIndex(world, stage)];
            replays += level.replays;
            if (level.tries == 0) continue;
            ++played;
            tries += level.tries;
            worst = std::max(worst, level.tries);
            seconds += level.seconds;
            longest = std::max(longest, level.seconds / static_cast<float>(level.tries));
            stars += level.stars;
        }
        if (played == 0 && replays == 0) continue;
        lines.push_back(
            fmt::format("world {}: {} levels, tries {} (at most {}), seconds {:.0f} (a try at most {:.0f}), "
                        "stars {} of {}, replays {}",
                        world + 1, played, tries, worst, seconds, longest, stars, played * starsPerLevel, replays));
    }
    return lines;
}

CampaignRecord playCampaign(Driver& driver, int last, const Skill& skill, int maxTries) {
    if (last < 1 || last > levelCount) throw Error(fmt::format("the levels are 1 to {}", levelCount));
    return Campaign(driver, last, skill, maxTries).play();
}
