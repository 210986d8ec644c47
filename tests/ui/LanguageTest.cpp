#include <set>

#include "engine/scene/Resources.h"
#include "support/EngineTest.h"
#include "ui/LanguageCodes.h"
#include "ui/LanguageManager.h"

namespace {

class Language : public EngineTest {
protected:
    ~Language() override {
        LanguageManager::chosenLanguage = defaultLanguage;
        LanguageManager::RefreshTexts();
    }

    void wake() { build(R"(<LanguageManager name="Texts"/>)"); }

    /// A language whose texts are their own positions.
    static Element numbered(int count) {
        std::string xml = "<any>";
        for (int position = 0; position < count; ++position) xml += fmt::format("<t>{}</t>", position);
        return Element::parse(xml + "</any>", "numbered.xml");
    }

    static std::vector<Element> entries(std::string_view resource, std::string_view code) {
        return Resources::text(fmt::format("{}{}", resource, code)).children;
    }
};

TEST_F(Language, WakesInTheStoredLanguage) {
    store().setString("choosenLanguage", "_de");
    wake();
    EXPECT_NE(findObject("LanguageManager"), nullptr);
    EXPECT_EQ(LanguageManager::chosenLanguage, "_de");
    EXPECT_EQ(LanguageManager::Play, "Spielen");
    EXPECT_EQ(LanguageManager::FrozenIsland, "Eisinsel");
    EXPECT_EQ(split(LanguageManager::TutorialTapJump, '\n').size(), 2u);
}

TEST_F(Language, UnknownStoredCodeIsEnglish) {
    for (const char* code : {"", "_jp", "de", "_de/../Language_fr"}) {
        LanguageManager::readTexts(numbered(106));
        store().setString("choosenLanguage", code);
        wake();
        EXPECT_EQ(LanguageManager::chosenLanguage, "_en") << code;
        EXPECT_EQ(LanguageManager::Play, "Play") << code;
    }
}

TEST_F(Language, TextsAreReadByPositionAsFarAsTheyGo) {
    EXPECT_THROW(LanguageManager::readTexts(numbered(83)), Error);
    EXPECT_EQ(LanguageManager::Collect, "0");
    EXPECT_EQ(LanguageManager::LoadingTip3, "80");
    EXPECT_EQ(LanguageManager::FrozenIsland, "Frozen Island");

    LanguageManager::readTexts(numbered(109));
    EXPECT_EQ(LanguageManager::FrozenIsland, "83");
    EXPECT_EQ(LanguageManager::YouLikeThePage, "96");
    EXPECT_EQ(LanguageManager::ClosesIn, "105");
}

TEST_F(Language, EveryTranslationHasTheEnglishTextsInTheirOrder) {
    const auto english = entries("xmls/inGameText/Language", "_en");
    for (const std::string_view code : languageCodes) {
        const auto texts = entries("xmls/inGameText/Language", code);
        ASSERT_EQ(texts.size(), english.size()) << code;
        for (std::size_t position = 0; position < texts.size(); ++position) {
            EXPECT_EQ(texts[position].name, english[position].name) << code;
            EXPECT_EQ(texts[position].text.empty(), english[position].text.empty()) << code << ' ' << position;
        }
    }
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
        EXPECT_EQ(different.size(), tips.size()) << code;
        EXPECT_EQ(entries("xmls/Shop/Shop", code).size(), 15u + 8 + 6 + 3 + 1) << code;
    }
}

}  // namespace
