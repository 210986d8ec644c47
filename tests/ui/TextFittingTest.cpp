/*
 * Builds text objects from markup, gives them strings and checks the rows, character size and font
 * that come out. A test makes its text with `boxed` or `label`, calls `speak` first where the
 * language matters, then sets the string and measures the result. The language is static state of
 * `LanguageManager`, shared by the texts on the stage. Later tests cover the outline copies that
 * hang below a text as children, the routines that split rows by other means, and the glyphs that
 * the language files need.
 */
#include <algorithm>

#include "engine/input/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "engine/text/TextMesh.h"
#include "support/EngineTest.h"
#include "ui/Labels.h"
#include "ui/LanguageCodes.h"
#include "ui/LanguageManager.h"
#include "ui/TextBox.h"
#include "ui/TextMeshEffects.h"
#include "ui/TextMeshExtensions.h"

namespace {

class TextFitting : public EngineTest {
protected:
    // `box` is the collider's width and height, as in "20 2". `more` is markup that lands beside
    // the collider, after the effects.
    TextMesh& boxed(std::string_view box, std::string_view more = {}) {
        return build(fmt::format(R"(<Text name="T"><BoxCollider size="{}"/><TextMeshEffects/>{}</Text>)", box, more))
            .get<TextMesh>();
    }
    // The attributes go into the tag as they are, so their values need quotes of their own.
    TextMesh& label(std::string_view attributes) {
        return build(fmt::format(R"(<use prefab="ui/Label" {}/>)", attributes)).get<TextMesh>();
    }
    // `RefreshTexts` takes no language, so the choice has to be stored before the call.
    static void speak(std::string_view language) {
        LanguageManager::chosenLanguage = language;
        LanguageManager::RefreshTexts();
    }
};

// Makes a wrapped text comparable with its source: "Level\nFailed" becomes "Level Failed". One
// character replaces one, so a lost or doubled blank still shows.
std::string unbroken(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

// Goes depth first and appends, so that calls for several files add up in one list. The names of
// elements and attributes are left out.
void gatherTexts(const Element& element, std::vector<std::string>& texts) {
    texts.push_back(element.text);
    for (const auto& attribute : element.attributes) texts.push_back(attribute.value);
    for (const Element& child : element.children) gatherTexts(child, texts);
}

}  // namespace

TEST_F(TextFitting, OneWordGrowsAndShrinksInSteps) {
    TextMesh& text = boxed("20 2");
    setLabel(text, "Go");
    // Seven growth steps of 1.1 give about 1.949; an eighth would give 2.144.
    EXPECT_NEAR(text.characterSize, std::pow(1.1f, 7), 1e-4);

    setLabel(text, "Go", Fit::Shrink);
    // Shrinking starts again from 1, so the growth of the call before must not carry over.
    EXPECT_EQ(text.characterSize, 1);

    setLabel(text, std::string(60, 'W'));
    // The logarithm to the base 0.9 counts the shrinking steps: a size of 0.81 gives 2. A whole
    // number shows that the size came from 1 in such steps alone.
    const float steps = std::log(text.characterSize) / std::log(0.9f);
    EXPECT_NEAR(steps, std::round(steps), 1e-3);
    EXPECT_EQ(text.text(), std::string(60, 'W'));
    EXPECT_TRUE(TextBox(text).fits());
    // Wider than 18 of the 20 units: one step larger would no longer have fitted, so the shrinking
    // stopped as early as it could.
    EXPECT_GT(text.bounds().size().x, 20 * 0.9f);
}

TEST_F(TextFitting, WordsJoinInAWideBoxAndStackInATallOne) {
    TextMesh &wide = boxed("20 2"), &tall = boxed("4 8");
    setLabel(wide, "Level Failed");
    EXPECT_EQ(wide.text(), "Level Failed");
    // Two words end at 0.96 of what one word reaches in the same box, about 1.871 instead of
    // 1.949.
    EXPECT_NEAR(wide.characterSize, std::pow(1.1f, 7) * 0.96f, 1e-4);
    setLabel(tall, "Level Failed");
    EXPECT_EQ(tall.text(), "Level\nFailed");
}

TEST_F(TextFitting, AlwaysEndsAndLosesNoWord) {
    // The last two boxes have next to no width or height, where a loop that shrinks until the text
    // fits could run on for ever or reach size 0.
    for (const char* box : {"12 3", "3 12", "0.001 40", "40 0.001"}) {
        for (const std::string words :
             {"", " ", " leading space", "two  gaps ", "a\nb c", "\u200b", "Jump on enemies' heads"}) {
            for (TextMesh* text : {&boxed(box), &label(fmt::format("box='{}'", box))}) {
                setLabel(*text, words);
                // Both sides are unbroken because one sample brings a line break of its own.
                // Leading and doubled blanks have to survive too.
                EXPECT_EQ(unbroken(text->text()), unbroken(words)) << box;
                // `isnormal` turns down zero, subnormal numbers, infinity and NaN alike.
                EXPECT_TRUE(std::isnormal(text->characterSize)) << box << words;
            }
        }
    }
}

TEST_F(TextFitting, WithoutABoxOnlyTheFontChanges) {
    // A box of width 0 counts as none: the text keeps size 1 and its single row, and only its font
    // follows the language.
    TextMesh &text = boxed("0 3"), &kept = label("keepFont='true'");
    for (const auto& [language, font] :
         {std::pair{"_th", "Angsana New Bold"}, {"_us", "SOUPOFJUSTICE"}, {"_ru", "ARIBLK"}}) {
        speak(language);
        setLabel(text, "a b");
        setLabel(kept, "12");
        EXPECT_EQ(text.font(), font);
        EXPECT_EQ(text.text(), "a b");
        EXPECT_EQ(text.characterSize, 1);
        EXPECT_EQ(kept.font(), "SOUPOFJUSTICE");
    }
}

TEST_F(TextFitting, EveryLanguageFitsAndRefitsDoNotDrift) {
    // The third label has scale 0 and is inactive, so fitting must depend neither on the scale in
    // the scene nor on being shown.
    for (TextMesh* text : {&boxed("14 5"), &label("box='14 5'"), &label("box='14 5' scale='0' active='false'")}) {
        speak("_en");
        setLabel(*text, LanguageManager::LoadingTip2);
        const std::pair first{text->text(), text->characterSize};
        for (const std::string_view language : languageCodes) {
            speak(language);
            // The tip is read again after each `speak`, since the refresh can replace it.
            setLabel(*text, LanguageManager::LoadingTip2);
            EXPECT_FALSE(TextBox(*text).overflows()) << language;
        }
        speak("_en");
        setLabel(*text, LanguageManager::LoadingTip2);
        text->get<TextMeshEffects>().RefreshTextOutline(true, true, true);
        // Back in English, nothing may remain of the sizes and breaks that the other languages
        // needed, nor may the outline refresh change the result.
        EXPECT_EQ(std::pair(text->text(), text->characterSize), first);
    }
}

TEST_F(TextFitting, ALabelKeepsToItsSizeAndItsBox) {
    TextMesh& text = label("size='1' box='11 4'");
    setLabel(text, "Level 5");
    EXPECT_EQ(text.text(), "Level 5");
    EXPECT_EQ(text.characterSize, 1);

    setLabel(text, "aaaa aaaa aaaa aaaa aaaa aaaa");
    // The break takes the place of a blank, and the six words fall into two even rows.
    EXPECT_EQ(text.text(), "aaaa aaaa aaaa\naaaa aaaa aaaa");

    // With fitting off, 40 digits are still squeezed to the box's width of 11. The number set next
    // must be back at size 1.
    setLabel(text, std::string(40, '8'), Fit::Off);
    EXPECT_NEAR(text.bounds().size().x, 11, 0.05);
    setNumber(text, 8);
    EXPECT_EQ(text.characterSize, 1);
    // The `box` of a label is a measure only and must not become a live collider.
    EXPECT_TRUE(BoxCollider::allLive().empty());
}

TEST_F(TextFitting, OccurrencesAreCountedFromPositionOne) {
    using Text = TextMeshExtensions;
    // The search begins at position 1, so the dash at 0 does not count: the first hit is 2, the
    // second would be 4, and a third does not exist.
    EXPECT_EQ(Text::IndexOfOccurence("-a-b-", "-", 1), 2);
    EXPECT_EQ(Text::IndexOfOccurence("-a-b-", "-", 3), -1);
    EXPECT_EQ(Text::IndexOfOccurence("-a-b-", "-", 0), -1);
    EXPECT_EQ(Text::ReplaceNextOccurence("a-b-c", "-", "++", 2), "a-b++c");
    EXPECT_EQ(Text::ReplaceLastOccurrence("a-b-c", "-", ""), "a-bc");
}

TEST_F(TextFitting, OutlineCopiesFollowARefresh) {
    TextMesh &text = boxed("20 2", "<TextMeshPlugin outlineOffset='0.1'/>"),
             &shadowed = boxed("20 2", "<TextMeshPlugin textEffect='Shadow'/>"),
             &single = boxed("20 2", "<TextMeshPlugin textEffect='SingleOutline'/>");
    // A frame passes before the language and the label change, so the copies are checked after a
    // later change and not just after their set-up.
    step();
    speak("_de");
    setLabel(text, "Weiter");
    setLabel(shadowed, "Weiter");

    // An assertion, as the lookups of single copies below make sense only if the copies exist.
    ASSERT_EQ(text.object().childCount(), 8);
    const TextMesh& copy = text.get<TextMesh>("TLeftUpOutline");
    EXPECT_EQ(copy.object().localPosition(), Vec3(-0.1f, 0.1f, 0.1f));
    EXPECT_EQ(copy.bounds().size(), text.bounds().size());
    EXPECT_FALSE(copy.object().tryGet<BoxCollider>());
    EXPECT_EQ(shadowed.get<TextMesh>("TShadow").text(), "");
    EXPECT_FLOAT_EQ(single.get<TextMesh>("TOutline2").characterSize, 1 / 1.1f);

    text.setText("Halt");
    // After a plain `setText`, this call has to bring the copies into line.
    TextMeshExtensions::SetEffectsTexts(&text, true);
    EXPECT_EQ(copy.text(), "Halt");
}

TEST_F(TextFitting, APixelOutlineDoublesOnALargeScreen) {
    build("<Camera name='Main Camera' tag='MainCamera' at='0 0 -10'/>");
    const Object& text = build(
        "<Text name='T' text='Hi' color='#ffffff80'><TextOutline pixelSize='3' resolutionDependant='true'/></Text>");
    step(2);
    EXPECT_NEAR(glm::distance(text.child(3).position(), Vec3(0.25f, -0.25f, 6)), 0, 1e-4);
    // The text's alpha of 0x80 is about 0.5, and the copy ends near its square, 0.25.
    EXPECT_NEAR(text.child(3).get<TextMesh>().color.a, 0.25f, 0.01);
}

TEST_F(TextFitting, TheEarlierRoutinesWrapToo) {
    EXPECT_EQ(LanguageManager::SplitTextIntoRows("ab\ncd", 9), "ab cd");
    // "abcdefgh" is longer than the limit of 7 and gets a row of its own, uncut. The rows keep the
    // blank after their last word.
    EXPECT_EQ(LanguageManager::SplitTextIntoRows("ab cd abcdefgh ef", 7), "ab cd \nabcdefgh \nef ");

    TextMesh &atOnce = boxed("6 3"), &slowly = boxed("6 3"), &rowsOnly = boxed("6 3");
    for (TextMesh* text : {&atOnce, &slowly, &rowsOnly}) text->setText(LanguageManager::LoadingTip3);
    LanguageManager::AdjustFontSize(atOnce, true);
    TextMeshExtensions::AdjustFontSplitRows(rowsOnly, true);
    slowly.start(LanguageManager::helpfunk(slowly));
    // The routine shows the first word at once and needs time for the rest, so its end is compared
    // only after the run below.
    EXPECT_EQ(slowly.text(), "Jump");
    driver.run(20);

    EXPECT_FALSE(TextBox(atOnce).overflows());
    EXPECT_EQ(unbroken(atOnce.text()), LanguageManager::LoadingTip3);
    EXPECT_EQ(slowly.text(), atOnce.text());
    // Splitting alone never touches the size, so only the width is promised; the rows may be
    // taller than the box.
    EXPECT_FALSE(TextBox(rowsOnly).tooWide());
    EXPECT_EQ(rowsOnly.characterSize, 1);
}

TEST_F(TextFitting, EveryCharacterOfEveryTextHasAGlyph) {
    // If a hieroglyph counted as covered, the checks below would prove nothing.
    ASSERT_FALSE(TextMesh::covers("\U00013000"));
    for (const std::string_view language : languageCodes) {
        std::vector<std::string> texts;
        for (const char* file :
             {"xmls/inGameText/Language", "xmls/inGameText/StandIns", "LoadingBackground/Loading", "xmls/Shop/Shop"})
            gatherTexts(Resources::text(file + std::string(language)), texts);
        // This file has no language suffix, so the font of each language has to cover it.
        gatherTexts(Resources::text("Missions"), texts);
        for (const std::string& text : texts)
            ASSERT_TRUE(TextMesh::covers(trim(text), TextMeshEffects::fontOf(language))) << language << ": " << text;
    }
}
