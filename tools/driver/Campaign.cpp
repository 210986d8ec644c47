#include "driver/Campaign.h"

#include "autopilot/Autopilot.h"
#include "driver/Driver.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "maps/KameraMovement.h"
#include "progress/Levels.h"
#include "progress/StagesParser.h"
#include "ui/SceneIndex.h"

namespace {

/// A level the autopilot loses this often in a row stops the campaign.
constexpr int mostLossesInARow = 5;
constexpr float sceneChangeSeconds = 30;
/// Of the screen's height.
constexpr float dragReach = 0.4f;

/// The number of the first level without a star.
int nextLevel() {
    for (int index = 0; index < levelCount; ++index)
        if (StagesParser::StarsPoNivoima[index] < 1) return index + 1;
    return levelCount + 1;
}

bool onIsland() {
    return Scenes::index() >= SceneIndex::islandMap(0) && Scenes::index() <= SceneIndex::islandMap(worldCount - 1);
}

bool inRun() {
    return Scenes::name() == SceneName::tutorial ||
           (Scenes::index() >= SceneIndex::run(0) && Scenes::index() <= SceneIndex::run(worldCount - 1));
}

/// Until a scene other than `from` and the loading scene is there, or `from` again after the loading scene.
void awaitSceneChange(Driver& driver, int from) {
    bool loading = Scenes::index() == SceneIndex::loading;
    const auto arrived = [&] {
        loading |= Scenes::index() == SceneIndex::loading;
        return Scenes::index() != SceneIndex::loading && (loading || Scenes::index() != from);
    };
    if (!driver.runUntil(arrived, sceneChangeSeconds))
        throw Error(fmt::format("the campaign is stuck in scene \"{}\"", Scenes::name()));
    driver.step();
}

/// The shop shows the new player round once: the house, a hat bought with the coins it gives, and the hat put on.
void followShopLesson(Driver& driver) {
    driver.tap("ShopKucica");
    while (KameraMovement::makniPopup == KameraMovement::ShopTutorial) driver.tap("Buy Button");
    driver.tap("ButtonBackShop");
    driver.run(0.5f);
}

/// Drags the map, as a player would, until the card can be tapped.
void bringIntoView(Driver& driver, const std::string& card) {
    const Object& camera = driver.object("Main Camera");
    for (int drag = 0; drag < 20 && !driver.reach(card); ++drag) {
        const Vec2 towards = glm::normalize(Vec2(driver.object(card).position() - camera.position()));
        const Vec2 centre = Screen::size() / 2.f;
        driver.drag(centre, centre - towards * dragReach * Screen::size().y, 0.5f);
        driver.run(1);
    }
}

/// From the island map: the card, the walk there, and the mission popup's play button. Says whether the level starts.
bool startLevel(Driver& driver, int level) {
    if (KameraMovement::makniPopup == KameraMovement::ShopTutorial) followShopLesson(driver);
    const std::string card = fmt::format("Level{}", (level - 1) % stagesPerWorld + 1);
    bringIntoView(driver, card);
    driver.tap(card);
    // A television on the way stops the walk with its offer, which is declined.
    if (!driver.runUntil([&] { return driver.reach("Button_MissionPlay") || driver.reach("Button_WatchVideoNO"); }))
        throw Error(fmt::format("the walk to level {} led nowhere", level));
    if (driver.reach("Button_WatchVideoNO")) {
        driver.tap("Button_WatchVideoNO");
        return false;
    }
    driver.tap("Button_MissionPlay");
    return true;
}

/// Says whether the campaign is over.
bool playRun(Driver& driver, int last, int& losses) {
    const int level = levelIndex(StagesParser::currSetIndex, StagesParser::currStageIndex) + 1;
    const RunResult result = Autopilot(driver).play();
    fmt::print("level {} {}\n", level, result.toString());
    std::fflush(stdout);
    if (result.won) {
        losses = 0;
        if (nextLevel() > last) return true;
        // Now and then the win asks for a rating first, which is declined.
        if (driver.runUntil([&] { return driver.reach("Button Next_Win") || driver.reach("RateButtonNO"); }) &&
            driver.reach("RateButtonNO"))
            driver.tap("RateButtonNO");
        driver.tap("Button Next_Win");
        return false;
    }
    if (++losses == mostLossesInARow) throw Error(fmt::format("level {} was lost {} times", level, losses));
    // Past the offer to go on, the failure screen plays it again.
    if (driver.runUntil([&] { return driver.reach("Button Cancel") || driver.reach("Button Restart_Failed"); }) &&
        driver.reach("Button Cancel"))
        driver.tap("Button Cancel");
    driver.tap("Button Restart_Failed");
    return false;
}

}  // namespace

void playCampaign(Driver& driver, int last) {
    if (last < 1 || last > levelCount) throw Error(fmt::format("the levels are 1 to {}", levelCount));
    if (!driver.runUntil([] { return Scenes::index() == SceneIndex::mainMenu; }))
        throw Error("a campaign starts from the main menu");
    int losses = 0;
    for (;;) {
        const int scene = Scenes::index(), world = (nextLevel() - 1) / stagesPerWorld;
        if (scene == SceneIndex::mainMenu) {
            driver.tap("Play");
        } else if (scene == SceneIndex::allMaps) {
            driver.tap(std::to_string(world));
        } else if (onIsland()) {
            if (scene != SceneIndex::islandMap(world)) {
                driver.tap("ButtonBackToWorlds");
            } else if (!startLevel(driver, nextLevel())) {
                continue;
            }
        } else if (inRun()) {
            if (playRun(driver, last, losses)) return;
        } else {
            throw Error(fmt::format("the campaign does not know scene \"{}\"", Scenes::name()));
        }
        awaitSceneChange(driver, scene);
    }
}
