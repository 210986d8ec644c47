/*
 * Builds small objects from markup and steps the engine to check four simple scripts: one pins a
 * body, one pushes it harder in each step, one puts a marker in the camera's corner, and one keeps
 * its object across scenes.
 */
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace {

using PlaceholderScripts = EngineTest;

TEST_F(PlaceholderScripts, TheTestBodiesPinOrPushHarderInEveryStep) {
    Object& pinned = build(R"(<object name="Pinned"><Rigidbody2D/><BoxCollider2D/><BodyTest/></object>)");
    // Without gravity or drag each step's push is the change of speed: 100, 105, 110.
    Object& pushed = build(
        R"(<object name="Pushed" at="10 0"><Rigidbody2D gravityScale="0"/><BoxCollider2D/><UbrzanjeTest/></object>)");
    auto& body = pushed.get<Rigidbody2D>();
    std::vector<float> pushes;
    for (float before = body.velocity().y; pushes.size() < 3; before = body.velocity().y) {
        step();
        // Turns the gain in speed back into a force: mass times change of speed, divided by the
        // length of one step.
        pushes.push_back((body.velocity().y - before) * body.mass() / Time::frameSeconds);
    }
    EXPECT_NEAR(pushes[0], 100, 0.01f);
    EXPECT_NEAR(pushes[1], 105, 0.01f);
    EXPECT_NEAR(pushes[2], 110, 0.01f);
    step(30);
    // Gravity would have moved a free body by now.
    EXPECT_EQ(pinned.position(), Vec3(0));
    EXPECT_EQ(pinned.get<Rigidbody2D>().kind(), Rigidbody2D::Kind::Static);
}

TEST_F(PlaceholderScripts, TheCornerMarkerAndTheKeptLevelManager) {
    Object& camera =
        build(R"(<Camera name="Eye" tag="MainCamera" at="0 0 -10" size="5"><NewBehaviourScript obj="Marker"/></Camera>
                              <object name="Marker"/><object name="Levels"><NivoManager/></object>)");
    step();
    const Rect view = camera.get<Camera>().view();
    // The marker lands on the view's upper corner at depth 0, not at the camera's depth of -10.
    EXPECT_EQ(Vec2(sceneObject("Marker").position()), view.max);
    EXPECT_EQ(sceneObject("Marker").position().z, 0);
    driver.openScene("Empty");
    EXPECT_TRUE(findObject("Levels"));
    EXPECT_FALSE(findObject("Marker"));
}

}  // namespace
