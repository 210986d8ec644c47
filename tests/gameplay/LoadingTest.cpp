/*
 * Follows the loading screen from the closing doors to the hand-over in the next scene, and checks
 * its tips, their pictures and the choice of target. The real boot and loading scenes run, while
 * the others are replaced by a bare one that keeps its index, so a test can still tell where it
 * arrived. Player state is set in the store before boot or in static fields before the screen
 * opens. The loading object outlives the scene change and stays until the new scene takes it over.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "gameplay/Loading.h"
#include "platform/Files.h"
#include "progress/PrepareScript.h"
#include "progress/ProgressTest.h"
#include "ui/Doors.h"
#include "ui/LanguageCodes.h"
#include "ui/LanguageManager.h"
#include "ui/SceneIndex.h"

namespace {

/// The real boot and loading scenes, with a bare scene in place of every other.
class LoadingTest : public ProgressTest {
protected:
    LoadingTest() {
        // Must happen before boot, which already leads on to the main menu. Just the file is
        // exchanged; index and name stay.
        for (SceneEntry& scene : driver.game().options.scenes)
            if (scene.index != SceneIndex::boot && scene.index != SceneIndex::loading) scene.file = "Arrival";
    }

    void boot() {
        driver.boot();
        step();
        ASSERT_EQ(Scenes::index(), SceneIndex::mainMenu);
    }
    void showLoadingScreen() {
        // The screen survives scene changes, so one left from the last round has to go before the
        // next is opened.
        if (Loading::Instance()) Loading::Instance()->object().destroy();
        driver.openScene("Loading");
    }
};

TEST_F(LoadingTest, ASceneChangeGoesThroughDoorsAndATipInTheStoredLanguage) {
    // Stored before boot, which reads the language and the tutorial progress.
    store().setString("choosenLanguage", "_de");
    store().setString("OdgledaoTutorial", "3#1");
    boot();
    Progress::selectLevel(1, 0);
    Camera::main().start(Doors::leaveThroughLoading());
    driver.run(0.7f);
    // After 0.7 seconds the cover is already the topmost thing under the pointer, so nothing
    // behind the closing doors can be pressed.
    EXPECT_EQ(Camera::pickTopmost({2, 2})->name(), "Doors Cover");
    driver.run(0.2f);
    ASSERT_EQ(Scenes::index(), SceneIndex::loading);
    EXPECT_EQ(LanguageManager::chosenLanguage, "_de");
    EXPECT_EQ(textOf("Loading Text"), LanguageManager::Loading);
    EXPECT_NE(textOf("Tip Text"), "");
    // The screen stays up for a set time of about three seconds, however quickly the target loads:
    // 2.7 are too few, 0.3 more must do.
    driver.run(2.7f);
    EXPECT_EQ(Scenes::index(), SceneIndex::loading);
    ASSERT_TRUE(driver.runUntil([] { return Scenes::index() == SceneIndex::run(1); }, 0.3f));

    ASSERT_TRUE(Loading::handOver(Camera::main(), Camera::main(), Loading::Run));
    const auto& doors = Loading::Instance()->get<Animator>("Loading Animation Vrata");
    driver.run(0.9f);
    EXPECT_FALSE(doors.isIn(Doors::opening));
    driver.run(1);
    EXPECT_TRUE(doors.isIn(Doors::opening));
    // The doors have begun to open but still cover the panel; a moment later it can be reached.
    EXPECT_FALSE(driver.reach("GO screen"));
    driver.run(0.15f);
    EXPECT_TRUE(driver.reach("GO screen"));
    // The first hand-over has used up the loading screen, so a second finds none and says so.
    EXPECT_FALSE(Loading::handOver(Camera::main(), Camera::main(), Loading::Run));
}

TEST_F(LoadingTest, TheTutorialAndBonusLevelsOverrideTheTarget) {
    boot();
    const struct {
        int tutorial;
        bool bonus;
        int target;
        // With tutorial progress 0 a bonus level gives way to the tutorial, while target 1 still
        // leads to the main menu.
        std::string scene;
    } cases[] = {{1, true, 10, "_Bonus Level Clouds"},
                 {2, false, 3, "All Maps"},
                 {0, false, 1, "Main Menu"},
                 {0, true, 10, "_Tutorial Level"}};
    StagesParser::bossStage = true;
    for (const auto& [tutorial, bonus, target, scene] : cases) {
        StagesParser::odgledaoTutorial = tutorial;
        StagesParser::bonusLevel = bonus;
        StagesParser::nivoZaUcitavanje = target;
        showLoadingScreen();
        driver.run(3.1f);
        EXPECT_EQ(Scenes::name(), scene);
        // The main menu resets the target to 0; the others leave it as it was.
        EXPECT_EQ(StagesParser::nivoZaUcitavanje, target == 1 ? 0 : target);
    }
    EXPECT_FALSE(StagesParser::bossStage);
}

TEST_F(LoadingTest, EveryTipOfEveryLanguageIsShownOnceAndFitsThePanel) {
    boot();
    for (const std::string_view language : languageCodes) {
        LanguageManager::chosenLanguage = language;
        LanguageManager::RefreshTexts();
        std::set<std::string> tips;
        // There are 22 tips, so 22 screens without a repeat must show each of them once.
        for (int screen = 0; screen < 22; ++screen) {
            showLoadingScreen();
            const auto& tip = sceneObject("Tip Text").get<TextMesh>();
            tips.insert(tip.text());
            // Leaves a margin of 3 units in width and in height.
            const Vec2 room = sceneObject("Parchment").get<Renderer>().bounds().size() - 3.f;
            EXPECT_TRUE(tip.bounds().size().x < room.x && tip.bounds().size().y < room.y) << tip.text();
            // A tip could be made to fit by shrinking it without end; this keeps it readable.
            EXPECT_GT(tip.characterSize, 1.1f) << tip.text();
        }
        EXPECT_EQ(tips.size(), 22u) << language;
    }
}

// Wherever the doors lead, a tip is shown over the picture that its line of the tips names.
TEST_F(LoadingTest, EveryTipShowsItsOwnPicture) {
    boot();
    // The panel breaks a tip into rows where it likes.
    const auto plain = [](std::string_view text) { return fmt::format("{}", fmt::join(words(text), " ")); };
    std::map<std::string, std::string> pictureOf;
    for (const Element& tip : Resources::text("LoadingBackground/Loading_en").children)
        pictureOf[plain(tip.text)] = fmt::format("tip{}/picture", tip.required("redniBroj"));
    ASSERT_EQ(pictureOf.size(), 22u);
    std::set<std::string> everyPicture;
    for (const int target : {SceneIndex::run(1), SceneIndex::islandMap(3), SceneIndex::run(5), SceneIndex::mainMenu}) {
        SCOPED_TRACE(target);
        StagesParser::nivoZaUcitavanje = target;
        for (int screen = 0; screen < 22; ++screen) {
            showLoadingScreen();
            const std::string picture = sceneObject("Loading Tip BG/Picture").get<SpriteRenderer>().sprite.name();
            // A tip missing from the map would yield an empty name here, which matches no picture
            // and fails.
            EXPECT_EQ(picture, pictureOf[plain(textOf("Tip Text"))]) << textOf("Tip Text");
            everyPicture.insert(picture);
        }
    }
    // Fewer than the 22 tips, because several share a number and with it a picture.
    EXPECT_EQ(everyPicture.size(), 17u) << "every picture belongs to a tip";
}

// What a tip names, its picture draws: a word of the tip, and a word of what its sheet draws.
TEST_F(LoadingTest, EveryTipsPictureDrawsWhatItsWordsName) {
    // First the word looked for in the tip, then the one in its sheet. They differ where the
    // drawing uses another name, as with vine and liana.
    const std::pair<std::string_view, std::string_view> named[] = {
        {"spear", "spear"},     {"gorilla", "gorilla"},   {"baboon", "baboon"}, {"barrel", "barrel"},
        {"diamond", "diamond"}, {"shield", "shield"},     {"magnet", "magnet"}, {"double coins", "double"},
        {"banana", "banana"},   {"mushroom", "mushroom"}, {"vine", "liana"},    {"chest", "chest"},
    };
    const auto lower = [](std::string text) {
        // The character is taken as unsigned because tolower is undefined for negative values,
        // which bytes of non-English letters can have.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    int checked = 0;
    for (const Element& tip : Resources::text("LoadingBackground/Loading_en").children) {
        const std::string sheet = fmt::format("{}/asset-sources/art/tip{}/picture.svg", platform::executableFolder(),
                                              tip.required("redniBroj"));
        // A sheet that cannot be read counts as empty, so the check below fails for it instead of
        // passing it by.
        const std::string drawn = lower(platform::readFile(sheet).value_or(""));
        for (const auto& [word, picture] : named) {
            if (!contains(lower(tip.text), word)) continue;
            EXPECT_TRUE(contains(drawn, picture)) << tip.text << ": its picture draws no " << picture;
            ++checked;
        }
    }
    // Without this the test would pass even if no tip contained any of the words.
    EXPECT_GE(checked, 12);
}

TEST_F(LoadingTest, AFixedTipIsShownOnceAndSparesTheOthers) {
    boot();
    StagesParser::loadingTip = 2;
    showLoadingScreen();
    EXPECT_EQ(words(textOf("Tip Text")), words(LanguageManager::LoadingTip2));
    // The fixed tip is not taken from the list of those still to be shown, so all 22 remain.
    EXPECT_EQ(StagesParser::LoadingPoruke.size(), 22u);
    Loading::handOver(Camera::main(), Camera::main(), Loading::IslandMap);
    // The hand-over clears the wish, and the next screen picks at random again.
    EXPECT_EQ(StagesParser::loadingTip, StagesParser::randomTip);
}

TEST_F(LoadingTest, ASceneChangeDuringTheWaitLeavesOneLoadingScreen) {
    store().setString("OdgledaoTutorial", "3#1");
    boot();
    Progress::selectLevel(0, 2);
    showLoadingScreen();
    driver.run(1);
    // Opens the scene again while the first screen is still waiting; the two must not both
    // survive, nor both start a scene change.
    driver.openScene("Loading");
    ASSERT_TRUE(driver.runUntil([] { return Scenes::index() == SceneIndex::run(0); }, 3.5f));
    EXPECT_EQ(driver.game().world.byName.find("LOADING ZA BRISANJE").size(), 1u);
    ASSERT_TRUE(Loading::handOver(Camera::main(), Camera::main(), Loading::Run));
    // Time for the doors to open and for the screen to remove itself.
    driver.run(3);
    EXPECT_FALSE(Loading::Instance());
    EXPECT_TRUE(driver.game().world.byName.find("LOADING ZA BRISANJE").empty());
}

TEST(PrepareScript, HalvesTexturesOnlyOnTheSmallestMachines) {
    // Both values have to be small: 1024 with 1 still counts, while a 2 or a single step to 1025
    // rules it out.
    EXPECT_TRUE(PrepareScript::needsHalfTextures(1024, 1));
    EXPECT_FALSE(PrepareScript::needsHalfTextures(1024, 2));
    EXPECT_FALSE(PrepareScript::needsHalfTextures(1025, 1));
}

}  // namespace
