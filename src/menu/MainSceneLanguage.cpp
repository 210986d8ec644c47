/*
 * Sets the game's language and brings the flag and the labels in line with it. pickLanguage
 * records the player's own choice and hands over to PromeniZastavu, which sets the language,
 * rewrites the texts and stores it. PromeniZastavuNaOsnovuImena works the other way round: the
 * language is already set, and the flag follows it. Both go through reloadTexts, which refreshes
 * the texts before any label is filled from them.
 */
#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "menu/MainScene.h"
#include "menu/MenuRules.h"
#include "online/FacebookManager.h"
#include "progress/DailyRewards.h"
#include "progress/Progress.h"
#include "progress/StoredKeys.h"
#include "ui/CheckInternetConnection.h"
#include "ui/Labels.h"
#include "ui/LanguageCodes.h"
#include "ui/LanguageManager.h"

namespace {

using Texts = LanguageManager;

// Flags count from 1 and languageCodes from 0, so flag 1 stands for languageCodes[0], and flag 0
// names no language.
bool namesALanguage(int flag) { return flag >= 1 && flag <= static_cast<int>(languageCodes.size()); }

// Returns a reference into the renderer, so assigning to the result changes the flag on screen.
Sprite& shownFlag() { return taggedObject("Zastava").get<SpriteRenderer>().sprite; }

Sprite flagPicture(int flag) {
    const std::string name = fmt::format("Zastave/{}", flag);
    // A flag number without a picture gives an empty sprite.
    return Sprite::exists(name) ? Sprite::named(name) : Sprite();
}

void storeLanguagePicked() {
    // The value in memory makes PromeniZastavuNaOsnovuImena redraw the flag. The stored key lets
    // PromeniZastavu mark a tab, and lasts until a settled log-out erases it.
    StagesParser::jezikPromenjen = 1;
    store().setInt(StoredKeys::languagePicked, 1);
    store().save();
}

}  // namespace

void MainScene::pickLanguage(int flag) {
    if (!namesALanguage(flag)) return;
    storeLanguagePicked();
    // Comes after the choice is stored, because PromeniZastavu looks for that key to decide
    // whether to mark the tab.
    PromeniZastavu(flag);
    Progress::markChanged();
}

void MainScene::PromeniZastavu(int BrojZastave) {
    shownFlag() = flagPicture(BrojZastave);
    markLanguage(BrojZastave, store().has(StoredKeys::languagePicked));
    if (namesALanguage(BrojZastave)) Texts::chosenLanguage = languageCodes[BrojZastave - 1];
    // The language must be set by now, or the labels would be filled in the old one.
    reloadTexts();
    store().setString(Texts::storedKey, Texts::chosenLanguage);
    store().save();
}

void MainScene::PromeniZastavuNaOsnovuImena() {
    const std::string& before = StagesParser::languageBefore;
    // A language that differs from the one before counts as picked, which also forces the redraw
    // below. An empty name means there is nothing to compare with.
    if (!before.empty() && before != Texts::chosenLanguage) storeLanguagePicked();

    // The neutral flag suits the default language alone, so with another language it is replaced
    // even if nothing was picked.
    const bool neutralFlagIsWrong = shownFlag() == flagPicture(0) && Texts::chosenLanguage != defaultLanguage;
    if (StagesParser::jezikPromenjen != 0 || neutralFlagIsWrong)
        shownFlag() = flagPicture(flagNumber(Texts::chosenLanguage));
    reloadTexts();
}

void MainScene::markLanguage(int flag, bool marked) const {
    // Visits every tab, so marking one clears the others, and passing false for marked clears them
    // all.
    for (const Object* tab : settings_->at("Language Tabs").children())
        tab->at("Shop Tab Element Selected").setActive(marked && parseInt(tab->name()) == flag);
}

void MainScene::reloadTexts() {
    Texts::RefreshTexts();
    PrevediTekstove();
    CheckInternetConnection::Instance()->refreshText();
    Progress::reloadTips();
}

void MainScene::PrevediTekstove() {
    setLabels(*home_, {{"FreeCoins/CoinsText", Texts::Coins},
                       {"FreeCoins/Free", Texts::Free},
                       {"ButtonFacebook/Log in", Texts::LogIn}});
    setLabel("Kovceg/Text/Collect", Texts::Collect, Fit::Off);

    setLabels(*settings_, {{"TextLanguage", Texts::Language},
                           {"TextSettings", Texts::Settings},
                           {"1 Language/Text/Text", Texts::Language},
                           {"2 Music/Text/Text", Texts::Music},
                           {"3 Sound/Text/Text", Texts::Sound},
                           {"4 Reset Progres/Text/Text", Texts::ResetProgress},
                           {"5 Reset Tutorials/Text/Text", Texts::ResetTutorials},
                           {"6 Log Out/Text/Text", Texts::LogOut}});
    setLabels(sceneObject("RESET HOLDER"), {{"ResetTitle", Texts::ResetProgress},
                                            {"ResetQuestion", Texts::ResetAllProgress, Fit::Shrink},
                                            {"Button_ResetYES/Text", Texts::Yes},
                                            {"Button_ResetNO/Text", Texts::No}});

    const Object& daily = sceneObject("DailyReward");
    setLabels(daily, {{"Zid Header Shop/Text", Texts::DailyReward}, {"ButtonCollect/Text", Texts::Collect}});
    for (int day = 1; day <= DailyRewards::lastDay; ++day)
        setLabel(daily.at(DailyRewards::cardName(day)), "Text/Day", fmt::format("{} {}", Texts::Day, day));

    setLabels(*leaderboard_, {{"TextLeaderboard", Texts::Leaderboard}, {"Text/Invite And Earn", Texts::InviteAndEarn}});
    // While nobody is signed in, the one row that shows is the invitation to do so.
    for (const Ref<Object>& row : FriendsObjects)
        setLabel(*row, "FB Invite/Invite", FacebookManager::isLoggedIn() ? Texts::InviteFriendsAndEarn : Texts::LogIn);
}
