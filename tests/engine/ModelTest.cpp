/*
 * Turns short XML parts into a Model and a Mesh and judges the result by volume, bounds or error
 * text, not by lists of vertices. The tests get their models from modelOf, which fixes the file
 * name and line that a fault must report.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/Log.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/ModelReader.h"

namespace {

Model modelOf(const std::string& parts) {
    return readModel(Element::parse("<model>\n" + parts + "</model>", "toy.xml"));
}

/// Right only if the skin is closed and every triangle faces out.
float volumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // On a closed skin the sum does not depend on the origin. The shift keeps faces from lying
        // in a plane through the origin, where a missing one would add nothing and go unnoticed.
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position + Vec3(3, 5, 7); };
        // This is the signed volume of the tetrahedron between origin and triangle; a triangle
        // that faces inwards counts against the sum.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Model, SolidsAreClosedAndFaceOut) {
    constexpr float pi = std::numbers::pi_v<float>;
    // The volumes follow from the shapes: the capsule is a cylinder of pi * 0.25 * 2 = pi / 2 plus
    // a ball of pi / 6, and the extruded L is 64 - 16 = 48.
    const std::pair<const char*, float> cases[] = {
        {R"(<ellipsoid radius="1 2 0.5" rotation="20 30 40"/>)", 4 * pi / 3},
        {R"(<capsule to="0 0 2" radius="0.5"/>)", pi / 2 + pi / 6},
        {R"(<tube points="0 0 0 0.5; 0 -1 0 0.5; 0 -2 0 0.5"/>)", pi / 2 + pi / 6},
        {R"(<cone radius="1" height="3"/>)", pi},
        {R"(<cone at="2 0" radius="1" top="1" height="1" mirror="true"/>)", 2 * pi},
        {R"(<torus radius="2" thickness="0.5"/>)", pi * pi},
        {R"(<lathe points="0 2; 1 2; 1 0; 0 0" smooth="false"/>)", 2 * pi},
        {R"(<extrude points="0 0; 0 8; 4 8; 4 4; 8 4; 8 0" smooth="false" depth="1"/>)", 48},
    };
    for (const auto& [part, volume] : cases)
        EXPECT_NEAR(volumeOf(Mesh(modelOf(part), 4)), volume, volume * 0.03) << part;
}

TEST(Model, MirroredBonesCarryReflectedPartsAndHiddenOnesCoverNothing) {
    const Model model = modelOf(R"(<bone name="R" mirror="L"><ellipsoid at="2 0" radius="1" outline="0"/></bone>)");
    ASSERT_EQ(model.bones.size(), 3u);
    const Mesh mesh(model, 4);
    const Mat4 hidden(0), raised = glm::translate(Mat4(1), {0, 10, 0});
    // The zero matrix hides bone 1, so only the reflected ellipsoid counts, spanning -3 to -1 in
    // x. If the hidden bone added its collapsed point at the origin, the centre would move to
    // -1.5.
    const Vec2 centre = mesh.bounds({Mat4(1), hidden, raised}).value().centre();
    EXPECT_NEAR(centre.x, -2, 0.01);
    EXPECT_NEAR(centre.y, 10, 0.01);
    EXPECT_FALSE(mesh.bounds({Mat4(1), hidden, hidden}));
}

TEST(Model, FaultsNameFileAndLine) {
    for (const char* part :
         {R"(<cube/>)", R"(<ellipsoid/>)", R"(<ellipsoid radius="1 0 1"/>)",
          R"(<ellipsoid radius="1" colour="#ffffff"/>)", R"(<capsule radius="1"/>)",
          R"(<tube points="0 0 0 1; 0 1 0"/>)", R"(<patch points="0 0; 1 1; 1 1"/>)", R"(<bone/>)"}) {
        try {
            modelOf(part);
            ADD_FAILURE() << part;
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find("toy.xml:2"), std::string::npos) << error.what();
        }
    }
}

}  // namespace
