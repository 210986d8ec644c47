/*
 * Draws small scenes into a 640 by 300 window and judges them by the pixels read back, by the
 * number of draw calls, or by what the objects report. The view is 64 by 30 units around the
 * origin, so x runs from -32 to 32 and y from -15 to 15. picture() renders a frame and returns it,
 * and colourAt() takes one pixel from such a frame. The draw call count belongs to the latest
 * frame, so it has to be read before another one is drawn. The particle tests at the end count
 * frames and particles and read no pixels.
 */
#include <GLES3/gl3.h>

#include <filesystem>

#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/mesh/Stage.h"
#include "engine/scene/Resources.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextMesh.h"
#include "support/EngineTest.h"
#include "ui/LanguageCodes.h"

namespace {

/// Ten pixels to the unit.
constexpr glm::ivec2 screen{640, 300};

// The black background matters to the tests: dim and additive colours are worked out over black,
// and a black pixel stands for nothing drawn.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() : EngineTest({.size = screen}) {
        build(R"(<Camera name="Camera" tag="MainCamera" at="0 0 -50" background="#000000"/>)");
    }

    // glReadPixels gives the bottom row first, four bytes to a pixel, so the pixel in column x and
    // row y starts at byte 4 * (y * width + x).
    std::vector<std::uint8_t> picture() {
        driver.draw();
        std::vector<std::uint8_t> rgba(4 * screen.x * screen.y);
        glReadPixels(0, 0, screen.x, screen.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    // Draws a whole new frame on each call, so changes made just before are seen. The point must
    // lie within the view, or the index leaves the buffer. The origin is pixel 320, 150 and so
    // byte 385280.
    std::string colourAt(Vec2 worldPoint) {
        const glm::ivec2 pixel = Camera::main().worldToScreen(worldPoint);
        const auto rgba = picture();
        const std::uint8_t* found = &rgba[4 * (pixel.y * screen.x + pixel.x)];
        return fmt::format("#{:02x}{:02x}{:02x}", found[0], found[1], found[2]);
    }
};

TEST_F(DrawingTest, AnOpaqueWallSparesWhatItHidesOnlyWhileItFillsTheScreen) {
    build(R"(<Mesh name="Behind" at="-30 0 1" model="backpacks/3" scale="2"/>)");
    // At 70 by 32 units the wall reaches beyond the view of 64 by 30 on every side, so nothing
    // behind it can show.
    Object& wall = build(R"(<Sprite name="Wall" image="white" size="70 32" color="#0000ff"><Opaque/></Sprite>)");
    build(R"(<Sprite name="Before" at="0 0 -1" image="white" color="#ff0000"/>)");
    EXPECT_EQ(colourAt({0, 0}), "#ff0000");
    // The wall and the red sprite share one call, so there is none left for the mesh behind.
    EXPECT_EQ(service<Graphics>().drawCalls(), 1);

    // The wall now spans -25 to 45 and bares the left edge, so the mesh at -30 has to be drawn
    // again.
    wall.setX(10);
    EXPECT_NE(colourAt({-30, 0}), "#000000");
}

TEST_F(DrawingTest, AStillFigureIsWholeAfterComingIntoViewAndFollowsATurn) {
    Object& icon = build(R"(<Mesh name="Icon" at="32 0" model="backpacks/4" scale="6" still="true"/>)");
    build(R"(<Mesh name="Live" at="-16 0" model="backpacks/4" scale="6"/>)");
    // The icon's centre is on the right edge of the view here, so this frame shows only part of
    // it. Reusing that part after the move would leave holes.
    driver.draw();
    icon.setX(0);
    // Characters 3 and 4 of "#rrggbb" are the green value. The live figure stands 16 units to the
    // left, so the same spot on it serves as the measure.
    const auto greenAt = [this](Vec2 point) { return std::stoi(colourAt(point).substr(3, 2), nullptr, 16); };
    for (const Vec2 point : {Vec2(2.5f, 4.5f), Vec2(2.5f, -2), Vec2(-2.5f, 4.5f), Vec2(5, 6)})
        EXPECT_NEAR(greenAt(point), greenAt(point - Vec2(16, 0)), 2) << point.x << " " << point.y;

    const std::string nose = colourAt({2.5f, 4.5f});
    // A half turn must renew the still figure, or the old colour would stay at this point.
    icon.setRotation(fromEuler({0, 0, 180}));
    EXPECT_NE(colourAt({2.5f, 4.5f}), nose);
}

TEST_F(DrawingTest, AFiguresPiecesKeepTheirTintBonesAndOutlinesInOneCall) {
    // The body's ball is outlined broadly, its arm not at all; the cap is a renderer of its own on the head.
    Object& figure = build(R"(<object name="Figure" scale="2">
        <Mesh name="Body" model="test/body" color="#ff0000"/>
        <object name="Arm" at="5 0"/>
        <object name="Head" at="0 4"><Mesh name="Cap" model="test/ball" color="#0000ff"/></object>
    </object>)");
    // The factor -1 mirrors the figure, which reverses the winding of its triangles. Faces and
    // outlines must come out the same, so each point is checked at its mirrored place too.
    for (const float side : {1.f, -1.f}) {
        figure.setLocalScale({2 * side, 2, 2});
        EXPECT_EQ(colourAt({0, 0}), "#ff0000") << side;
        EXPECT_EQ(service<Graphics>().drawCalls(), 2);
        // The figure's scale of 2 doubles the positions: the arm at 5 appears at 10 and the head
        // at 4 appears at 8.
        EXPECT_EQ(colourAt({10 * side, 0}), "#ff0000") << side;
        EXPECT_EQ(colourAt({0, 8}), "#0000ff") << side;
        // Just beyond the body's ball lies its outline, while the point just beyond the arm shows
        // the bare background.
        EXPECT_EQ(colourAt({4.3f * side, 0}), "#33190c") << side;
        EXPECT_EQ(colourAt({12.3f * side, 0}), "#000000") << side;
    }
}

TEST_F(DrawingTest, OrderBlendingOpacityAndClipping) {
    build(R"(<object name="All">
        <Sprite name="Near" at="-20 0 1" image="white" color="#ff0000"/>
        <Sprite name="Far" at="-20 0 2" image="white" color="#00ff00"/>
        <Sprite name="Far but later" at="-15 0 2" order="1" image="white" color="#00ff00"/>
        <Sprite name="Near" at="-15 0 1" image="white" color="#ff0000"/>
        <Sprite name="Behind all" at="-10 0 1" sortingLayer="Background" order="9" image="white" color="#00ff00"/>
        <Sprite name="Plain" at="-10 0 2" image="white" color="#0000ff"/>
        <Sprite name="Lit" at="-5 0 1" image="white" color="#ff0000"/>
        <Sprite name="Light" at="-5 0" image="white" color="#0000ff" additive="true"/>
        <Opacity name="Dim" alpha="0.5"><Sprite name="Dimmer" image="white"><Opacity alpha="0.4"/></Sprite></Opacity>
        <ClipBox name="List" at="10 0" size="4 4">
          <Sprite name="Row" image="white" size="10 1"><BoxCollider size="10 1"/></Sprite>
        </ClipBox>
        <Sprite name="After the list" at="20 0 -1" image="white"/>
      </object>)");
    // Depth decides at -20, order outranks depth at -15, and the sorting layer outranks order at
    // -10. Red plus additive blue gives "#ff00ff". The nested opacities multiply to 0.5 * 0.4 =
    // 0.2, and 0.2 * 255 = 51 is 0x33. The list shows x from 8 to 12 only, so 11 is white and 13
    // black, and the sprite at 20 proves that clipping ends with the list.
    const std::pair<float, const char*> cases[] = {{-20, "#ff0000"}, {-15, "#00ff00"}, {-10, "#0000ff"},
                                                   {-5, "#ff00ff"},  {0, "#333333"},   {11, "#ffffff"},
                                                   {13, "#000000"},  {20, "#ffffff"}};
    for (const auto& [x, colour] : cases) EXPECT_EQ(colourAt({x, 0}), colour) << "at x = " << x;

    const Camera& camera = Camera::main();
    // A pick must respect the clip box as drawing does: the row's collider reaches to 15, but at
    // 13 it is hidden.
    EXPECT_EQ(camera.pickName(camera.worldToScreen({11, 0})), "Row");
    EXPECT_EQ(camera.pickName(camera.worldToScreen({13, 0})), "");
}

TEST_F(DrawingTest, TheStageGivesBackRoomThatNoFigureOfSomeSecondsNeeded) {
    driver.draw();
    Stage stage;
    // Draws a square figure of the given side at ten pixels to the unit. A failed ASSERT_TRUE
    // leaves just this lambda, and the test itself goes on.
    const auto draw = [&](float side) {
        ASSERT_TRUE(stage.open({Vec2(1), Vec2(1 + side)}, {Vec2(0), {64, 36}}, 10));
        stage.closeAndKeep();
    };
    draw(30);
    const glm::ivec2 large = stage.capacity();
    step();
    draw(5);
    // 300 frames are five seconds. The small figure drawn before them must not count as proof that
    // the large room is no longer needed.
    step(300);
    draw(5);
    EXPECT_EQ(stage.capacity(), large) << "the large figure was drawn within the last few seconds";
    // Now ten seconds have passed since the large figure, with small ones alone in between, so
    // both sides must shrink.
    step(300);
    draw(5);
    EXPECT_LT(stage.capacity().x, large.x);
    EXPECT_LT(stage.capacity().y, large.y);
    // Room given back must be obtainable again, and the same figure must lead to the same size as
    // before.
    draw(30);
    EXPECT_EQ(stage.capacity(), large);
}

// Labels can share a call only if they are drawn out of scene order. The H is the trap: drawn
// together with the other labels after the blue cover, it would show through, so ten points across
// it must stay blue.
TEST_F(DrawingTest, ButtonsShareDrawCallsWithoutChangingWhatIsOnTop) {
    build(R"(<object name="All">
        <repeat var="i" from="-4" to="4">
          <Sprite name="Button" at="{i * 6} 10" image="ui/button_round"><Text name="Label" text="{i}"/></Sprite>
        </repeat>
        <Text name="Covered" text="H" size="20" at="0 -5"/>
        <Sprite name="Cover" image="ui/white" size="30 18" at="0 -5" color="#0000ff"/>
      </object>)");
    for (float x = -5; x < 5; ++x) EXPECT_EQ(colourAt({x, -5}), "#0000ff");
    EXPECT_LE(service<Graphics>().drawCalls(), 5) << "ten labels and their buttons, taken in turn, would need twenty";
}

TEST_F(DrawingTest, TilesAndSlicesLeaveNoGaps) {
    // Odd positions and a slight rotation keep the inner seams off the pixel grid, where rounding
    // errors would show. Together the two sprites cover the whole view.
    build(R"(<object name="All">
        <Sprite name="Ground" at="-17.13 0.37" rotation="7" image="world1/ground_body" size="45 50"/>
        <Sprite name="Panel" at="17.21 0.43 -1" image="ui/panel" size="45 50"/>
      </object>)");
    Camera::main().background = {0, 0, 1};
    const auto overBlue = picture();
    // A gap or a half-transparent seam would let the background through, so the picture must not
    // change at all from blue to red.
    Camera::main().background = {1, 0, 0};
    EXPECT_TRUE(picture() == overBlue);
}

TEST_F(DrawingTest, LeavingOutWhatIsHiddenDoesNotShow) {
    const Object& layers = build(R"(<object name="All">
        <Sprite name="Sky" image="world1/sky"/>
        <Sprite name="Far" at="3.3 -6" image="world1/far" size="200 0" flipX="true"/>
        <Sprite name="Near" at="11.7 -14" image="world1/near" size="200 0" scale="1.5"/>
        <Sprite name="Hanging" at="0 16" image="world1/mid" size="200 0" flipY="true"/>
        <Sprite name="Ground" at="-15.13 -13" image="world1/ground_body" size="30 12"/>
        <Sprite name="Panel" at="9 1" image="ui/panel" size="20 18"/>
        <Sprite name="Glass" at="-20 5" image="white" size="12 12" color="#ff000080"/>
      </object>)");
    // Taken while the layers are opaque, so parts that lie under others may be left out of the
    // drawing.
    const auto trimmed = picture();
    // What is the least bit translucent hides nothing.
    for (SpriteRenderer* layer : layers.getAllBelow<SpriteRenderer>()) layer->color.a *= 0.997f;
    const auto whole = picture();
    // The slight translucency itself shifts colours by up to 0.003 * 255 = 0.8 per layer, about 5
    // for seven layers on top of each other. The limit of 8 leaves room for that, while a part
    // wrongly left out would differ by more wherever its colour stands out.
    int worst = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) worst = std::max(worst, std::abs(whole[i] - trimmed[i]));
    EXPECT_LE(worst, 8);
}

TEST_F(DrawingTest, ACameraInFrontHidesWhatAnEarlierOneDrewWithoutChangingThePicture) {
    Camera& front = Camera::main();
    // With a clear background this camera leaves the earlier camera's picture standing, and its
    // layer mask keeps it from drawing the backdrop a second time.
    front.background.a = 0;
    front.layers = layerMask("* -Backdrop");
    const Object& scene = build(R"(<object name="All">
        <object name="Backdrop" layer="Backdrop">
          <Camera name="Behind" at="0 0 -50" order="-1" layers="Backdrop" background="#000000"/>
          <Sprite name="Sky" image="world1/sky"/>
          <Sprite name="Hill" at="-6 -4" image="world1/far" size="200 0"/>
          <Sprite name="Sign" at="5 -9" image="white" size="20 5" color="#ff0000"/>
        </object>
        <Sprite name="Ground" at="0 -9" image="world1/ground_body" size="80 12"/>
        <Mesh name="Between" at="-20 -5" model="backpacks/3" scale="2"/>
      </object>)");
    const auto trimmed = picture();
    // Has to be read here, since the next picture() replaces the count.
    const int calls = service<Graphics>().drawCalls();
    for (SpriteRenderer* layer : scene.getAllBelow<SpriteRenderer>()) layer->color.a *= 0.997f;
    const auto whole = picture();
    int worst = 0;
    for (std::size_t i = 0; i < whole.size(); ++i) worst = std::max(worst, std::abs(whole[i] - trimmed[i]));
    EXPECT_LE(worst, 8);
    EXPECT_LT(calls, service<Graphics>().drawCalls()) << "the sign, alone on its page, lies wholly under the ground";
}

TEST_F(DrawingTest, LettersLieInTheirBoundsInEveryScript) {
    // The top left anchor pins one corner of the bounds to -28, 8 whatever the words are, which
    // gives the test a fixed point.
    auto& text = build(R"(<Text name="Text" size="6" anchor="topLeft" at="-28 8"/>)").get<TextMesh>();
    const std::pair<const char*, const char*> cases[] = {{"SOUPOFJUSTICE", "Happy\nday"},
                                                         {"ARIBLK", "Уровень"},
                                                         {"Angsana New Bold", "ผ่านด่าน"},
                                                         {"ARIBLK", "关卡 레벨 7"}};
    for (const auto& [font, words] : cases) {
        SCOPED_TRACE(words);
        text.setFont(font);
        text.setText(words);
        EXPECT_TRUE(TextMesh::covers(words, font));
        const Rect bounds = text.bounds();

        // Starts inside out, so the first bright pixel sets all four sides. If nothing were drawn
        // it would stay so and fail the distance checks.
        Rect ink{Vec2(noLimit), Vec2(-noLimit)};
        const auto rgba = picture();
        for (int pixel = 0; pixel < screen.x * screen.y; ++pixel) {
            // The text is white on black, so the red byte alone tells ink from background. The
            // limit of 128 drops the faint edge pixels.
            if (rgba[4 * pixel] < 128) continue;
            const Vec2 point = Camera::main().screenToWorld({pixel % screen.x, pixel / screen.x});
            ink = {glm::min(ink.min, point), glm::max(ink.max, point)};
        }
        EXPECT_EQ(Vec2(bounds.min.x, bounds.max.y), Vec2(-28, 8));
        EXPECT_LT(glm::distance(ink.min, bounds.min), text.characterSize / 4);
        // Ink seldom fills its line box to the edge, so a quarter of the character size is allowed
        // at each corner.
        EXPECT_LT(glm::distance(ink.max, bounds.max), text.characterSize / 4);
    }
    // One character without a glyph is enough to make the whole text uncovered.
    EXPECT_FALSE(TextMesh::covers("a\U0001F412"));
}

TEST_F(DrawingTest, AFaceKeptToSomeLettersLeavesTheRestToTheNext) {
    // Gives the font file of each glyph on the first line, in the order of the text, so the choice
    // of face can be checked character by character.
    const auto faceFiles = [](std::string_view text) {
        std::vector<std::string> files;
        for (const PlacedGlyph& glyph : service<Fonts>().layout("ARIBLK", text)->lines.at(0).glyphs)
            files.push_back(std::filesystem::path(glyph.face->path()).filename());
        return files;
    };
    // The Korean face has the ideographic comma too, but a Chinese text takes it from the Chinese face.
    EXPECT_EQ(faceFiles("레，关"),
              (std::vector<std::string>{"NanumSquareRoundB.ttf", "wqy-microhei.ttc", "wqy-microhei.ttc"}));
}

TEST_F(DrawingTest, EveryTranslatedCharacterHasAGlyph) {
    // The codes come from the game's own list, so a language added there is checked too. Going
    // line by line lets a failure show the text concerned.
    for (const std::string_view code : languageCodes)
        for (const char* file :
             {"xmls/inGameText/Language", "xmls/inGameText/StandIns", "xmls/Shop/Shop", "LoadingBackground/Loading"})
            for (const std::string& line : split(Resources::load(fmt::format("text/{}{}.xml", file, code)), '\n'))
                EXPECT_TRUE(TextMesh::covers(line, "ARIBLK")) << line;
    EXPECT_TRUE(TextMesh::covers(Resources::load("text/Missions.xml"), "ARIBLK"));
}

TEST_F(DrawingTest, TextSurvivesAFullGlyphAtlas) {
    build(R"(<Text name="Title" text="Title" size="5" outline="0.1" at="0 10 1"/>)");
    const auto before = picture();

    std::string many;
    // Encodes each character as three UTF-8 bytes, the form for U+0800 to U+FFFF: U+4E00 becomes
    // E4 B8 80.
    for (int character = 0x4e00; character < 0x4e00 + 900; ++character)
        many += {char(0xe0 | character >> 12), char(0x80 | (character >> 6 & 0x3f)), char(0x80 | (character & 0x3f))};
    // Black on black, this text leaves no mark of its own. Its 900 different glyphs are there to
    // crowd the atlas that the title's letters use.
    build(R"(<Text name="Many" color="#000000" at="0 -10"/>)").get<TextMesh>().setText(many);
    const auto after = picture();
    EXPECT_TRUE(std::ranges::equal(before, after, [](int a, int b) { return std::abs(a - b) <= 2; }));
}

using ParticleTest = EngineTest;

TEST_F(ParticleTest, ABurstPlaysOutAndPlaysAgainWithTheEmittersBelowIt) {
    auto& puff = build(R"(<Particles name="Puff" burst="12" loop="false" life="0.5" duration="0.1">
        <Particles name="Sparks" rate="60" loop="false" duration="0.5" life="0.6" playOnStart="false"/>
      </Particles>)")
                     .get<ParticleSystem>();
    const auto& sparks = puff.get<ParticleSystem>("Sparks");
    // Starting on its own, the puff leaves the emitter below it alone, because that one has
    // playOnStart off.
    step(10);
    EXPECT_EQ(puff.particleCount(), 12);
    EXPECT_FALSE(sparks.isPlaying());
    // 40 frames in all are 0.67 s, longer than the 0.5 s that a particle lives.
    step(30);
    EXPECT_FALSE(puff.isPlaying());

    puff.play();
    step(20);
    EXPECT_EQ(puff.particleCount(), 12);
    // An explicit play() reaches the child too. At 60 a second, 20 frames give 20 sparks, and none
    // has reached its life of 0.6 s; the margin of 1 allows for the first or last frame.
    EXPECT_NEAR(sparks.particleCount(), 20, 1);
}

TEST_F(ParticleTest, SpaceAndTimeScale) {
    Object& carrier = build(R"(<object name="Carrier">
        <Particles name="Dust" burst="1" loop="false"/>
        <Particles name="Aura" burst="1" loop="false" space="local" realTime="true"/>
      </object>)");
    step();
    carrier.setX(10);
    // World space particles stay where they were emitted, local ones move along with the carrier.
    // No frame passes between the move and the check.
    EXPECT_NEAR(carrier.get<ParticleSystem>("Dust").bounds().centre().x, 0, 1e-4);
    EXPECT_NEAR(carrier.get<ParticleSystem>("Aura").bounds().centre().x, 10, 1e-4);

    Time::setScale(0);
    // Two seconds at time scale zero: the dust does not age, while the aura runs on real time and
    // dies out.
    step(2 * Time::framesPerSecond);
    EXPECT_EQ(carrier.get<ParticleSystem>("Dust").particleCount(), 1);
    EXPECT_EQ(carrier.get<ParticleSystem>("Aura").particleCount(), 0);
}

}  // namespace
