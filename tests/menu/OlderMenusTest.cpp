/*
 * Plays three older menus on their own scenes and checks what each button changes on screen, in
 * the stored keys and in the scene that follows. The tests boot once, then open a menu through a
 * shared helper, more than once where a setting must survive reopening or a quit must be cleared.
 */
#include "engine/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "menu/legacy/RotateLogo.h"
#include "progress/StagesParser.h"
#include "support/EngineTest.h"
#include "ui/PlaySounds.h"

namespace {

/// The three older main menus on their fixtures, played with the pointer.
class OlderMenusTest : public EngineTest {
protected:
    OlderMenusTest() { driver.boot(); }

    void open(std::string_view scene) {
        // A quit request from an earlier step would otherwise still be set and spoil a later check
        // that the game was not asked to quit.
        driver.game().quitRequested = false;
        driver.openScene(scene);
        step();
    }
    // The name must be reachable on screen, since the result is used without a check.
    Vec2 point(std::string_view name) const { return *driver.reach(name); }
    static std::string label() { return sceneObject("Text2letters").get<TextMesh>().text(); }
};

TEST_F(OlderMenusTest, TheFullMenuSwitchesSoundAndKeepsItsFlag) {
    // Both switches are set first because a tap toggles them, and the test expects each tap to
    // turn one off.
    PlaySounds::musicOn = PlaySounds::soundOn = true;
    open("MenuWithFlags");
    driver.tap("ButtonMusic");
    EXPECT_FALSE(PlaySounds::musicOn);
    script("expect key musicOn 0");
    driver.tap("ButtonSound");
    EXPECT_FALSE(PlaySounds::soundOn);

    driver.tap("ButtonLanguage");
    driver.run(0.6f);
    Object& strip = sceneObject("Zastave");
    const float slideLeft = sceneObject("MainLanguageSlideLevo").position().x;
    int moves = 0;
    // Each tap shifts the strip half a unit left until one no longer moves it. That last tap
    // leaves the loop before the count goes up, so only real moves are counted, and 40 is the
    // ceiling.
    for (float before = strip.position().x; moves < 40; ++moves, before = strip.position().x) {
        driver.tap("MainLanguageSlideLevo");
        if (strip.position().x == before) break;
        EXPECT_NEAR(before - strip.position().x, 0.5f, 0.001f);
    }
    EXPECT_LE(strip.position().x, slideLeft - 9);
    EXPECT_GT(moves, 0);

    driver.tap("Flag11");
    script("expect key LanguageFlag 11");
    EXPECT_EQ(label(), "AR");
    EXPECT_FALSE(strip.active());
    // Opening the scene again shows that the label and flag come from the saved choice.
    open("MenuWithFlags");
    EXPECT_EQ(label(), "AR");
    EXPECT_EQ(sceneObject("TrenutniJezik").get<SpriteRenderer>().sprite.name(), "Zastave/11");

    StagesParser::odgledaoTutorial = 3;
    driver.tap("MainPlayButton");
    script("until scene \"All Maps\"");
    open("MenuWithFlags");
    driver.key(platform::Key::Back);
    script("expect quit yes");
}

TEST_F(OlderMenusTest, TheDockedMenuActsOnWhatIsUnderTheRelease) {
    PlaySounds::soundOn = true;
    open("MenuWithDocks");
    // The card shop has no shop card, so the free coins take the shop's place.
    EXPECT_FALSE(findObject("ButtonShop"));
    const Vec3 scale = sceneObject("ButtonFreeCoins").localScale();
    driver.press(point("ButtonFreeCoins"));
    step();
    EXPECT_NEAR(sceneObject("ButtonFreeCoins").localScale().x, scale.x * 0.8f, 0.001f);
    // The finger goes down on one button and lifts over another: the first returns to its size and
    // the second one acts.
    driver.move(point("ButtonExit"));
    driver.release();
    step();
    EXPECT_EQ(sceneObject("ButtonFreeCoins").localScale(), scale);
    script("expect quit yes");

    open("MenuWithDocks");
    driver.tap("SoundMain");
    EXPECT_FALSE(PlaySounds::soundOn);
    EXPECT_TRUE(sceneObject("SoundMain").at("Icon/Overlay").get<SpriteRenderer>().enabled());
    script("expect key soundOn 0");
    // Here the back key must not quit, unlike in the menu with flags.
    driver.key(platform::Key::Back);
    script("expect quit no");

    // The bananas fall on the logo, which spins once.
    EXPECT_TRUE(driver.runUntil([] { return RotateLogo::animationDone; }, 10));
    EXPECT_FALSE(sceneObject("HolderLogoGlavni").get<Collider2D>().enabled());

    // With this stored value play leads to scene 3, whereas the first menu, with the tutorial
    // value at 3, goes to the maps.
    store().setInt("OdgledaoTutorial", 1);
    driver.tap("PlayMainFly");
    script("until scene 3");
}

TEST_F(OlderMenusTest, TheTemplateMenuLeavesOnceItsButtonHasPlayed) {
    open("MenuTemplate");
    driver.press(point("Main Endless"));
    // The button is pressed but the scene must still be the same 20 frames later, since leaving
    // waits for its animation.
    step(20);
    EXPECT_EQ(Scenes::name(), "MenuTemplate");
    script("until scene 3");
}

}  // namespace
