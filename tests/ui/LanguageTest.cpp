#include <set>

#include "engine/scene/Resources.h"
#include "support/EngineTest.h"
#include "ui/LanguageCodes.h"
#include "ui/LanguageManager.h"

namespace {

class Language : public EngineTest {
protected:
    // The code is set before the refresh, so that the texts are read again in the default
    // language. Without this the next test would start with the texts of this one, and some tests
    // count on finding the English ones.
    ~Language() override {
        LanguageManager::chosenLanguage = defaultLanguage;
        LanguageManager::RefreshTexts();
    }

    // Whatever a test puts in the store has to be there before this call, since waking is when the
    // code is read.
    void wake() { build(R"(<LanguageManager name="Texts"/>)"); }

    /// A language whose texts are their own positions.
    static Element numbered(int count) {
        // The element names mean nothing here, because reading goes by position: the text "83" in
        // a field says that it was filled from position 83.
        std::string xml = "<any>";
        for (int position = 0; position < count; ++position) xml += fmt::format("<t>{}</t>", position);
        return Element::parse(xml + "</any>", "numbered.xml");
    }

    // The code is appended to the resource's name, so "_en" after "xmls/inGameText/Language" names
    // the English file.
    static std::vector<Element> entries(std::string_view resource, std::string_view code) {
        return Resources::text(fmt::format("{}{}", resource, code)).children;
    }
};

TEST_F(Language, WakesInTheStoredLanguage) {
    store().setString("choosenLanguage", "_de");
    wake();
    // The object was built as "Texts" and must be found under this name once it is awake.
    EXPECT_NE(findObject("LanguageManager"), nullptr);
    EXPECT_EQ(LanguageManager::chosenLanguage, "_de");
    EXPECT_EQ(LanguageManager::Play, "Spielen");
    EXPECT_EQ(LanguageManager::FrozenIsland, "Eisinsel");
    EXPECT_EQ(LanguageManager::SignInHere, "Auf diesem Computer anmelden");
    EXPECT_EQ(split(LanguageManager::TutorialTapJump, '\n').size(), 2u);
}

TEST_F(Language, UnknownStoredCodeIsEnglish) {
    for (const char* code : {"", "_jp", "de", "_de/../Language_fr"}) {
        // Fills the fields with numbers first, so that "Play" can only come from the waking that
        // follows and not from the round before.
        LanguageManager::readTexts(numbered(84));
        store().setString("choosenLanguage", code);
        wake();
        EXPECT_EQ(LanguageManager::chosenLanguage, "_en") << code;
        EXPECT_EQ(LanguageManager::Play, "Play") << code;
    }
}

TEST_F(Language, TextsAreReadByPositionAsFarAsTheyGo) {
    // 83 elements end at position 82, one short of the last that is needed. The error comes after
    // the earlier positions were taken over: they hold numbers now, while FrozenIsland keeps its
    // English text.
    EXPECT_THROW(LanguageManager::readTexts(numbered(83)), Error);
    EXPECT_EQ(LanguageManager::Collect, "0");
    EXPECT_EQ(LanguageManager::LoadingTip3, "80");
    EXPECT_EQ(LanguageManager::FrozenIsland, "Frozen Island");

    // Positions 81 and 82 are nobody's, and whatever follows 83 is left alone.
    for (const int count : {84, 106, 120}) {
        LanguageManager::readTexts(numbered(count));
        EXPECT_EQ(LanguageManager::LoadingTip3, "80") << count;
        EXPECT_EQ(LanguageManager::FrozenIsland, "83") << count;
        EXPECT_EQ(LanguageManager::SignInHere, "Sign in on this computer") << count;
        EXPECT_EQ(LanguageManager::ClosesIn, "Closes by itself in {} s") << count;
    }
}

TEST_F(Language, ATextIsAllTheTextInsideItsElement) {
    std::string xml = "<Language>";
    // Only the positions under test get a text with markup; the rest are empty elements, which
    // read as empty strings.
    for (int position = 0; position < 84; ++position)
        xml += position == 4    ? "<Music><b>Mu</b> <i>sic</i></Music>"
               : position == 5  ? "<Sound> </Sound>"
               : position == 7  ? "<Settings>Opt<b>ion</b>en</Settings>"
               : position == 56 ? "<TutorialTapJump><i>1-TAP</i> to JUMP\n<![CDATA[2-TAP & HOLD]]></TutorialTapJump>"
                                : "<same/>";
    LanguageManager::readTexts(Element::parse(xml + "</Language>", "nested.xml"));
    // White space is the text's own, between markup and alone as much as anywhere else.
    EXPECT_EQ(LanguageManager::Music, "Mu sic");
    EXPECT_EQ(LanguageManager::Sound, " ");
    EXPECT_EQ(LanguageManager::Settings, "Optionen");
    EXPECT_EQ(LanguageManager::TutorialTapJump, "1-TAP to JUMP\n2-TAP & HOLD");
    EXPECT_EQ(LanguageManager::Collect, "");
}

TEST_F(Language, TheStandInTextsAreReadByName) {
    LanguageManager::readStandInTexts(
        Element::parse("<any><ClosesIn>Zu in {} s</ClosesIn><SignInHere>An<b>melden</b></SignInHere></any>", "s.xml"));
    EXPECT_EQ(LanguageManager::ClosesIn, "Zu in {} s");
    EXPECT_EQ(LanguageManager::SignInHere, "Anmelden");
    EXPECT_EQ(LanguageManager::RewardIn, "Reward in {} s · closing now gives nothing");
    // An unknown name is an error and is not skipped, so a misspelt element is noticed.
    EXPECT_THROW(LanguageManager::readStandInTexts(Element::parse("<any><Signin>x</Signin></any>", "s.xml")), Error);
}

TEST_F(Language, EveryTranslationHasTheEnglishTextsInTheirOrder) {
    for (const char* resource : {"xmls/inGameText/Language", "xmls/inGameText/StandIns"}) {
        const auto english = entries(resource, "_en");
        for (const std::string_view code : languageCodes) {
            const auto texts = entries(resource, code);
            // Stops the test on a difference in size, because the loop below indexes both lists
            // with the same position.
            ASSERT_EQ(texts.size(), english.size()) << resource << code;
            for (std::size_t position = 0; position < texts.size(); ++position) {
                EXPECT_EQ(texts[position].name, english[position].name) << code;
                // A text may be empty in a translation only where the English one is empty as
                // well.
                EXPECT_EQ(texts[position].content.empty(), english[position].content.empty()) << code << position;
            }
        }
    }
    // 84 is also the smallest number of elements that `readTexts` accepts.
    EXPECT_EQ(entries("xmls/inGameText/Language", "_en").size(), 84u);
}

TEST_F(Language, EveryLanguageHasItsTipsAndCatalogue) {
    const auto english = entries("LoadingBackground/Loading", "_en");
    for (const std::string_view code : languageCodes) {
        const auto tips = entries("LoadingBackground/Loading", code);
        ASSERT_EQ(tips.size(), 22u) << code;
        std::set<std::string> different;
        for (std::size_t tip = 0; tip < tips.size(); ++tip) {
            EXPECT_EQ(tips[tip].required("redniBroj"), english.at(tip).required("redniBroj")) << code;
            different.insert(tips[tip].text);
        }
        // The set drops repeated texts, so equal sizes mean that no tip occurs twice within a
        // language.
        EXPECT_EQ(different.size(), tips.size()) << code;
        EXPECT_EQ(entries("xmls/Shop/Shop", code).size(), 15u + 8 + 6 + 3 + 1) << code;
    }
}

}  // namespace
