/*
 * Covers three older camera and background behaviours: zooming by pinch, following a target, and a
 * layer that wraps round. Each test builds its small scene from markup, steps a fixed number of
 * frames and compares sizes or positions.
 */
#include "engine/render/Camera.h"
#include "gameplay/legacy/CameraFollow.h"
#include "support/EngineTest.h"

using LegacyCamera = EngineTest;

TEST_F(LegacyCamera, PinchingZoomsWithinItsRange) {
    auto& camera = build(R"(<Camera name="Eye" size="8"><KameraZoom selectedCamera="."/></Camera>)").get<Camera>();
    // Places the two touches evenly about x = 600, so a pinch changes their distance and not their
    // middle.
    const auto pinch = [&](float halfGap) {
        driver.move({600 - halfGap, 300}, 1);
        driver.move({600 + halfGap, 300}, 2);
        step();
    };
    driver.press({500, 300}, 1);
    driver.press({700, 300}, 2);
    step();
    pinch(150);
    // The gap grows from 200 to 300 pixels and the size falls from 8 to its lower limit, 5.
    // Narrowing by 100 then adds 4, giving 9; the same again would make 13, but stops at 10.
    EXPECT_EQ(camera.size, 5);
    pinch(100);
    EXPECT_EQ(camera.size, 9);
    pinch(50);
    EXPECT_EQ(camera.size, 10);
}

TEST_F(LegacyCamera, TheOlderFollowerCatchesTheHeightOnlyWhenAsked) {
    Object& rig = build(R"(<object name="Rig"><CameraFollow cameraTarget="Target" cameraFollowY="false"/></object>
                           <object name="Target" at="7 4"/>)");
    step(90);
    EXPECT_NEAR(rig.position().x, 7, 0.01f);
    // Compared exactly: without the request the height may not drift at all, not even by a
    // rounding error.
    EXPECT_EQ(rig.position().y, 0);
    rig.get<CameraFollow>().changeHeight = true;
    step(90);
    EXPECT_EQ(rig.position().y, 4);
}

TEST_F(LegacyCamera, ASingleCameraLayerComesBackAtTheRightEdge) {
    Object& layer = build(R"(<object name="Layer"><RunWithSpeed_jednakamera speed="6" continueMoving="true"/>
                               <object name="DesnaGranica" at="5 0"/></object>
                             <Camera name="Eye" tag="MainCamera" at="0 0 -10" size="9"/>)");
    // Forty frames move the layer 20 to the left, half a unit each, which leaves its edge marker
    // at -15. Within the next four frames it has to jump back to the right.
    step(40);
    EXPECT_NEAR(layer.position().x, -20, 0.01f);
    step(4);
    EXPECT_GT(layer.position().x, 14);
}
