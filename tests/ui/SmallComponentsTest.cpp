/*
 * Tests small interface components one at a time, each built from a line of XML inside the same
 * scene. Input goes in as short scripts of key presses, pointer moves and waits, or by direct
 * calls, and the tests look at the resulting picture, scale, colour or text.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "support/EngineTest.h"
#include "ui/legacy/HUDFPS.h"
#include "ui/legacy/ScreenElement.h"

namespace {

class SmallComponents : public EngineTest {
protected:
    SmallComponents() { driver.openScene("Widgets"); }
};

}  // namespace

TEST_F(SmallComponents, OnlyASecondBackKeyInTimeQuits) {
    build("<EscKeyDown name='Back' escType='QuitGame'/>");
    // The second press comes 2.1 seconds after the first, too late to quit, and counts as a new
    // first one. The third follows it by 1.8 seconds and quits, so the time allowed lies between
    // the two.
    script("key back\nwait 2.1\nkey back\nwait 1.8\nexpect quit no\nkey back\nexpect quit yes");
}

TEST_F(SmallComponents, TheBackKeyRunsItsCalls) {
    build(
        "<EscKeyDown name='Back' escType='CallAction'><call on='NO INTERNET HOLDER' method='openPopup'/></EscKeyDown>");
    // Waits until the popup's button can be reached instead of expecting it in the same frame as
    // the key.
    script("key back\nuntil reach Button_CheckOK yes");
}

TEST_F(SmallComponents, APressedButtonLooksPressed) {
    const Object& button =
        build("<Sprite name='Coin' at='0 0 -1' image='ui/coin'><BoxCollider size='3'/><ButtonsScript/></Sprite>");
    script("press 640 360");
    EXPECT_FLOAT_EQ(button.localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(button.get<SpriteRenderer>().color.g, 0.8f);
    // The pointer leaves before the release, and the button must still return to its full size and
    // colour.
    script("move 5 5\nrelease");
    EXPECT_EQ(button.localScale(), Vec3(1));
    EXPECT_EQ(button.get<SpriteRenderer>().color, Color());
}

TEST_F(SmallComponents, AHoverButtonTogglesAndReports) {
    const auto& picture = build(R"(<Sprite name="Switch"><ScreenElement point="0 0" inset="10 10 58 34"/>
        <GUIT_Button t_off="ui/button_grey" t_off_over="ui/button_blue" t_on="ui/button_gold" t_on_over="ui/button_green"
                     callbackObject="NO INTERNET HOLDER" callback="openPopup"/></Sprite>)")
                              .get<SpriteRenderer>();
    // The steps build on each other: outside and off, over and off, switched on by a click while
    // over, then outside and still on. The area includes its left edge at 10 but not its right
    // edge at 58.
    for (const auto& [lines, image] : {std::pair{"move 58 20", "ui/button_grey"},
                                       {"move 10 20", "ui/button_blue"},
                                       {"press 10 20\nrelease", "ui/button_green"},
                                       {"move 99 20", "ui/button_gold"}}) {
        script(lines);
        EXPECT_EQ(picture.sprite, Sprite::named(image)) << lines;
    }
    EXPECT_NEAR(picture.bounds().size().x, 2, 1e-3);
    // The click in the loop also has to have made the callback, which opens the popup.
    script("until reach Button_CheckOK yes");
}

TEST_F(SmallComponents, TheFrameRateIsColouredByHowGoodItIs) {
    const Object& display = build("<Text name='Rate'><ScreenElement/><HUDFPS/></Text>");
    step();
    EXPECT_EQ(display.get<ScreenElement>().fontSize, 36);
    struct Case {
        float rate, timeScale;
        const char* text;
        bool red, green;
    };
    // The rate shown is the real one times the time scale, so 64 at half speed reads 32. Green
    // alone stands for 32 and more, red with green for 16, and red alone for 8 and less.
    for (const Case& given : {Case{64, 1, "64.00 FPS", false, true},
                              {16, 1, "16.00 FPS", true, true},
                              {8, 1, "8.00 FPS", true, false},
                              {64, 0.5f, "32.00 FPS", false, true},
                              {64, 0, "0.00 FPS", true, false}}) {
        // Feeds half a second of frames, 32 of them at a rate of 64. The rates are powers of two,
        // so the frame times are exact as floats and add up to exactly 0.5.
        for (float frame = 0; frame < given.rate / 2; ++frame)
            display.get<HUDFPS>().count(1 / given.rate, given.timeScale);
        const TextMesh& text = display.get<TextMesh>();
        EXPECT_EQ(text.text(), given.text);
        EXPECT_EQ(std::pair(text.color.r > 0, text.color.g > 0), std::pair(given.red, given.green)) << given.text;
    }
}

TEST_F(SmallComponents, ATextTakesItsColourAndFadesOnQ) {
    const auto& text =
        build("<Text name='T'><GUIText_Color labelColor='#ff00004d'/><FadeText/></Text>").get<TextMesh>();
    driver.key(Key::Q);
    step(100);
    // The green part is 0 from the label's colour and stays so; the fade works on the opacity.
    EXPECT_EQ(text.color.g, 0);
    EXPECT_NEAR(text.color.a, 0.5f, 0.02);
}
