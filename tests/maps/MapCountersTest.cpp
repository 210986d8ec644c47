#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "progress/StagesParser.h"
#include "support/EngineTest.h"

namespace {

/// On screen, in pixels.
Rect onScreen(const Camera& camera, const Rect& world) {
    return {camera.worldToScreen(world.min), camera.worldToScreen(world.max)};
}

}  // namespace

// The counters at the top and the buttons in the lower corners lie over the map: whatever view a map opens with, and
// wherever the hero's walk leaves it, no card, chest or the shop's sign is under them.
class MapCountersTest : public EngineTest {
protected:
    /// The names of what lies under the interface.
    std::vector<std::string> covered() const {
        const Camera &map = Camera::main(), &gui = sceneObject("GUICamera").get<Camera>();
        std::vector<std::pair<std::string, Rect>> covers;
        const Object& interface = driver.object("_GUI/INTERFACE HOLDER");
        for (const char* element : {"_TopLeft/Coins", "_TopLeft/PTS", "_TopLeft/BananaHolder",
                                    "_TopLeft/ButtonBackToWorlds", "TotalStars", "FB Login"})
            if (const Object* found = interface.find(element); found && found->active())
                covers.emplace_back(element, onScreen(gui, drawnBounds(*found)));

        std::vector<std::pair<std::string, Rect>> buttons;
        for (const Object* card : driver.object(fmt::format("LevelsWorld{}", world_)).children())
            buttons.emplace_back(card->name(), onScreen(map, drawnBounds(card->child(0))));
        for (const Object* chest : driver.object("Chests").children()) {
            buttons.emplace_back(chest->name(), onScreen(map, drawnBounds(chest->at("Kovceg Zatvoren"))));
            for (const char* gate : {"GateClosed", "GateOpen"})
                if (chest->get<Renderer>(gate).enabled())
                    buttons.emplace_back(chest->name() + " gate", onScreen(map, drawnBounds(chest->at(gate))));
        }
        buttons.emplace_back("the shop's sign", onScreen(map, drawnBounds(driver.object("ShopKucica/Sign"))));

        // What must show of each is its middle.
        for (auto& [button, place] : buttons) place = Rect::around(place.centre(), place.size() / 2.f);
        std::vector<std::string> names;
        for (const auto& [button, place] : buttons)
            for (const auto& [cover, area] : covers)
                if (place.overlaps(area)) names.push_back(fmt::format("{} under {}", button, cover));
        return names;
    }

    /// The map of island `world` with the islands before it won, its own levels up to `open` open and those before it
    /// won, and the hero at level `standing`.
    void open(int world, int open, int standing) {
        if (!std::exchange(booted_, true))
            script("set int VecPokrenuto 1\nset text OdgledaoTutorial 3#1\nboot\nuntil scene 1");
        world_ = world;
        for (int level = 1; level <= 120; ++level) {
            const int onIsland = level - world * 20;
            const bool won = level <= world * 20 || (onIsland >= 1 && onIsland < open);
            StagesParser::allLevels.at(level - 1) = fmt::format("{}#{}", level,
                                                                won                ? "3#100"
                                                                : onIsland == open ? "0#0"
                                                                                   : "-1#0");
        }
        StagesParser::RecountTotalStars();
        StagesParser::trenutniNivoNaOstrvu.at(world) = standing;
        script(fmt::format("island {}\nwait 2", world + 1));
    }

    int world_ = 0;
    bool booted_ = false;
};

TEST_F(MapCountersTest, NothingToTapLiesUnderTheCountersInTheFirstView) {
    for (int world = 0; world < 6; ++world) {
        for (int level = 1; level <= 20; ++level) {
            open(world, level, level);
            EXPECT_EQ(covered(), std::vector<std::string>{}) << "island " << world + 1 << ", level " << level;
        }
    }
}

TEST_F(MapCountersTest, NothingToTapLiesUnderTheCountersAfterAWalk) {
    for (int world = 0; world < 6; ++world) {
        for (int level = 2; level <= 20; ++level) {
            open(world, level, level - 1);
            const std::string card = fmt::format("Level{}", level);
            // A player brings a card out of view into it with a drag.
            for (int drag = 0; drag < 10 && !driver.reach(card); ++drag) {
                const Vec2 away = Vec2(driver.object(card).position()) - Vec2(Camera::main().object().position());
                driver.drag({640, 360}, Vec2(640, 360) - glm::normalize(away) * 250.f, 0.5f);
                step(60);
            }
            script("tap " + card);
            const auto stopped = [&] {
                return driver.reach("Button_MissionCancel") || driver.reach("Button_WatchVideoNO");
            };
            while (driver.runUntil(stopped, 30) && driver.reach("Button_WatchVideoNO"))
                script("tap Button_WatchVideoNO");
            ASSERT_TRUE(driver.reach("Button_MissionCancel")) << "island " << world + 1 << ", " << card;
            EXPECT_EQ(covered(), std::vector<std::string>{})
                << "island " << world + 1 << ", after the walk to " << card;
        }
    }
}
