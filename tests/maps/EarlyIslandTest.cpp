/*
 * Flicks across the early island and compares the camera's position before and after, to check the
 * pan's scale, its bounds and the places where a press does not pan. It also leaves the scene by
 * its button and by the back key.
 */
#include "engine/scene/Scenes.h"
#include "maps/legacy/IslandHolderManager.h"
#include "support/EngineTest.h"

namespace {

class EarlyIslandTest : public EngineTest {
protected:
    EarlyIslandTest() { driver.openScene("EarlyIsland"); }

    static Vec3 camera() { return sceneObject("Main Camera").position(); }
    // A step follows each event, so press, move and release fall into separate frames.
    void flick(Vec2 from, Vec2 to) {
        driver.press(from);
        step();
        driver.move(to);
        step();
        driver.release();
        step();
    }
    Vec2 point(std::string_view name) const { return *driver.reach(name); }
    /// Pixels per world unit of a sideways pan on this 16:9 screen.
    static constexpr float sideways = 1280.f / 720 * 90 / 5;
};

TEST_F(EarlyIslandTest, AFlickPansTheOtherWayAndStopsAtTheBounds) {
    const Vec3 start = camera();
    const Vec2 sea{640, 600};
    // `sideways` comes to 32 pixels, so moving 96 pixels to the right takes the camera 3 units to
    // the left.
    flick(sea, sea + Vec2(3 * sideways, 0));
    EXPECT_NEAR(camera().x, start.x - 3, 0.01f);
    EXPECT_EQ(camera().z, start.z);

    // Upward by 90 pixels for each unit of aspect: one unit down.
    flick(sea, sea + Vec2(0, 1280.f / 720 * 90));
    EXPECT_NEAR(camera().y, start.y - 1, 0.01f);

    // Twelve units would pass the bound, so the camera stops exactly on it. The flick back then
    // moves it at once by the full 2 units: no overshoot is kept.
    flick(sea, sea + Vec2(12 * sideways, 0));
    EXPECT_EQ(camera().x, IslandHolderManager::leftmost);
    EXPECT_EQ(camera().z, -10);
    flick(sea, sea + Vec2(2 * sideways, 0));
    EXPECT_EQ(camera().x, IslandHolderManager::leftmost);
    flick(sea + Vec2(2 * sideways, 0), sea);
    EXPECT_NEAR(camera().x, IslandHolderManager::leftmost + 2, 0.01f);
}

TEST_F(EarlyIslandTest, ATapOnAPlaceDoesNotPanButARelease) {
    const Vec3 start = camera();
    const Vec2 level = point("Level10");
    flick(level, level + Vec2(4, 0));
    EXPECT_EQ(camera(), start);
    flick(point("HouseShop"), point("HouseShop"));
    EXPECT_EQ(camera(), start);
    // Pressed elsewhere, released over a level: a pan.
    flick(level + Vec2(-sideways, 200), level);
    EXPECT_NEAR(camera().x, start.x - 1, 0.1f);
}

TEST_F(EarlyIslandTest, BackLeavesForTheWorlds) {
    driver.tap("ButtonBack");
    // After 45 steps the scene is still open: the button leaves with a delay.
    step(45);
    EXPECT_EQ(Scenes::name(), "EarlyIsland");
    script("until scene \"All Maps\"");

    driver.openScene("EarlyIsland");
    driver.key(platform::Key::Back);
    script("until scene \"All Maps\"");
}

}  // namespace
