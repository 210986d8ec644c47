/*
 * Builds scenes from XML text and checks what the loader, the object searches, reparenting and
 * camera picking make of them. Each test calls build() or Resources directly and then looks at the
 * resulting objects or the thrown Error. The scenes hold near misses on purpose, such as a name
 * with a trailing space or a collider on another layer.
 */
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

namespace {

using SceneTest = EngineTest;

TEST_F(SceneTest, PrefabsTakeParametersOverridesAndRepetition) {
    // In the each element semicolons part the rounds and commas the values, so the first round has
    // title "Tall one" and size 5. index counts rounds from 0, which leaves the Lamp active in the
    // first round and switches it off in the second.
    const Object& row = build(R"(
        <object name="Row">
          <repeat var="i" from="1" to="3"><use prefab="test/Post" name="Post {i}" at="{i * 2} 0" height="{i}"/></repeat>
          <each vars="title size" in="Tall one, 5; Last, 6">
            <use prefab="test/Post" name="{title}">
              <edit path="Lamp" active="{index == 0}"><BoxCollider size="{size}"/></edit>
              <edit path="Sign" remove="true"/>
              <object name="Bird"/>
            </use>
          </each>
        </object>)");
    EXPECT_EQ(row.childCount(), 5);
    EXPECT_EQ(row.at("Post 3/Lamp").position(), Vec3(6, 4, 0));
    // No edit took this Sign away: the prefab itself leaves it out for Post 1 and includes it for
    // Post 2.
    EXPECT_FALSE(row.find("Post 1/Sign"));
    EXPECT_TRUE(row.find("Post 2/Sign"));
    EXPECT_EQ(row.get<BoxCollider>("Tall one/Lamp").size, Vec2(5));
    EXPECT_FALSE(row.at("Last/Lamp").activeSelf());
    EXPECT_EQ(row.at("Last").child(1).name(), "Bird");
}

TEST_F(SceneTest, FaultyDataNamesFileAndLineAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Nonsense name='A'/>", "no component type"},
        {"<Camera name='A' zoom='2'/>", "no field \"zoom\""},
        {"<Camera name='A' size='big'/>", "expected a number"},
        {"<Sprite name='A' image='ui/nothing'/>", "ui/nothing"},
        {"<object layer='Nowhere'/>", "no layer"},
        {"<use prefab='test/Post' width='2'/>", "no parameter \"width\""},
        {"<use prefab='test/Nothing'/>", "no file"},
        {"<use prefab='test/Post'><edit path='Flag'/></use>", "no \"Flag\" to edit"},
        {"<object at='{x} 0'/>", "no value \"x\""},
        {"<object></objcet>", "mismatch"},
    };
    for (const auto& [xml, cause] : cases) {
        try {
            build(fmt::format("<object name='Good'/>\n{}", xml));
            ADD_FAILURE() << xml;
        } catch (const Error& error) {
            EXPECT_TRUE(contains(error.what(), "test.xml:2:") && contains(error.what(), cause)) << error.what();
        }
        step();
        EXPECT_TRUE(rootObjects().empty()) << xml;
    }
}

TEST_F(SceneTest, ResourcesCannotLeaveTheAssetFolder) {
    // The paths try a leading parent step, one hidden behind a folder name, and an absolute path.
    for (const char* path : {"../CMakeLists.txt", "text/../../README.md", "/etc/hostname"})
        EXPECT_THROW(Resources::locate(path), Error) << path;
}

TEST_F(SceneTest, SceneWideSearchesSeeActiveObjectsOnly) {
    Object& top = build(
        R"(<object name="Top"><object name="Mid" active="false"><object name="End " tag="T"/></object></object>)");
    // Only the parent is switched off, and that alone hides the child from both searches.
    EXPECT_FALSE(findObject("Mid/End "));
    EXPECT_FALSE(findTagged("T"));
    top.at("Mid").setActive(true);
    EXPECT_EQ(findObject("Mid/End "), findTagged("T"));
    // Names are compared exactly, including the space at the end.
    EXPECT_FALSE(findObject("End"));
    // A path may start below the root, as "Mid/End " does, but it may not skip a level.
    EXPECT_FALSE(findObject("Top/End "));
    top.at("Mid").setName("Middle");
    EXPECT_EQ(findObject("Top/Middle/End "), &top.child(0).child(0));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Object& holder = build(R"(<object name="Holder" at="3 4 5" rotation="20 90 45" scale="2"/>)");
    Object& thing = build(R"(<object name="Thing" at="1 2 3" rotation="10 90 30"/>)");
    thing.setParent(&holder);
    EXPECT_LT(glm::distance(thing.position(), {1, 2, 3}), 1e-4);
    const Vec3 probe{1, 2, 3};
    // Rotations are compared by what they do to a point, because a quaternion and its negative
    // stand for the same rotation.
    EXPECT_LT(glm::distance(thing.rotation() * probe, fromEuler({10, 90, 30}) * probe), 1e-4);
    // Under a parent of scale 2 the local scale has to shrink to one half for this to hold.
    EXPECT_EQ(thing.worldScale(), Vec3(1));
    // This fixes the direction of turning: 90 degrees about y takes z to x.
    EXPECT_LT(glm::distance(fromEuler({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0}), 1e-5);
}

TEST_F(SceneTest, ATapRayTakesTheNearestEnabledColliderOnTheCamerasLayers) {
    const Camera& camera = build(R"(
        <Camera name="Camera" at="0 0 -10" layers="Default"/>
        <BoxCollider name="Far" at="0 0 5" size="8"/> <BoxCollider name="Near" at="0 0 1" size="2"/>
        <BoxCollider name="Off" size="8" enabled="false"/> <BoxCollider name="Other" layer="Interface" size="8"/>
        <BoxCollider name="Behind" at="0 0 -20" size="8"/>)")
                               .get<Camera>();
    // Off and Other lie at z = 0, in front of Near at z = 1, so ignoring the enabled flag or the
    // camera's layers would change the answer. Behind is at the camera's back.
    EXPECT_EQ(camera.pickName(camera.worldToScreen({0, 0})), "Near");
    // The point is outside Near, which ends at 1, but within Far, which ends at 4; x = 5 misses
    // both and gives an empty name.
    EXPECT_EQ(camera.pickName(camera.worldToScreen({3, 3})), "Far");
    EXPECT_EQ(camera.pickName(camera.worldToScreen({5, 0})), "");
}

}  // namespace
