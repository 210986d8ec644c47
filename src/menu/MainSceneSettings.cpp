/*
 * Runs the settings panel, its tabs and the list of languages. SettingsOtvoren tells whether the
 * panel is open, and SettingState which page it shows and where settingsBack leads. The Prikazi
 * methods bring in a page, while the open methods add the panel or tab animation that the way in
 * needs. The tabs switch the sound, reset progress or tutorials, and share setTabUsable to turn
 * themselves off.
 */
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/input/BoxCollider.h"
#include "menu/MainScene.h"
#include "menu/MenuSound.h"
#include "online/FacebookManager.h"
#include "progress/Progress.h"
#include "shop/ShopManagerFull.h"
#include "ui/LanguageManager.h"
#include "ui/PlaySounds.h"
#include "ui/Popup.h"
#include "ui/SwipeLists.h"

namespace {

constexpr std::string_view panel, tabs = "Settings Tabs", languages = "Language Tabs";
constexpr std::string_view marker = "Shop Tab Element Selected";

}  // namespace

void MainScene::AktivirajSettings() { ObjSettingsTabs::setOn(true); }
void MainScene::DeaktivirajSettings() { ObjSettingsTabs::setOn(false); }
void MainScene::AktivirajLanguages() { ObjLanguages::setOn(true); }
void MainScene::DeaktivirajLanguages() { ObjLanguages::setOn(false); }

void MainScene::playOnSettings(std::string_view part, std::string_view clip) const {
    settings_->get<Animation>(part).play(clip);
}

void MainScene::showTitle() const {
    settings_->at("TextSettings").setActive(SettingState == SettingsPage::Tabs);
    settings_->at("TextLanguage").setActive(SettingState != SettingsPage::Tabs);
}

void MainScene::openSettings() {
    playOnSettings(panel, "SettingsDolazak");
    PrikaziSettings();
}

void MainScene::PrikaziSettings() {
    // The player may have signed in or out since the last opening, so the tab is set anew each
    // time.
    setTabUsable(LogOutTab, FacebookManager::isLoggedIn());
    // Set before showTitle, which picks the title from it.
    SettingState = SettingsPage::Tabs;
    SettingsOtvoren = true;
    DeaktivirajLanguages();
    invoke("AktivirajSettings", listDelay);
    playOnSettings(tabs, "TabSettingsDolazak");
    showTitle();
}

void MainScene::openLanguagesFromFlag() {
    playOnSettings(panel, "SettingsDolazak");
    PrikaziJezike();
    SettingsOtvoren = true;
    // Must follow PrikaziJezike, which sets LanguagesFromTabs. In the other order, going back
    // would bring in the tabs instead of closing the panel. The title is right either way, since
    // both states show the language title.
    SettingState = SettingsPage::LanguagesFromFlag;
}

void MainScene::openLanguagesFromTabs() {
    playOnSettings(tabs, "TabSettingsOdlazak");
    PrikaziJezike();
}

void MainScene::PrikaziJezike() {
    SettingState = SettingsPage::LanguagesFromTabs;
    DeaktivirajSettings();
    invoke("AktivirajLanguages", listDelay);
    // Remembered on the way in, so that leaveLanguages can tell whether the language has changed.
    jezikPreUlaskaUPromenuJezika = LanguageManager::chosenLanguage;
    playOnSettings(languages, "TabSettingsDolazak");
    showTitle();
}

void MainScene::settingsBack() {
    if (!SettingsOtvoren) return;
    // The switch acts on the page being left, while SettingState is already Tabs. That is why
    // showTitle below shows the settings title.
    switch (std::exchange(SettingState, SettingsPage::Tabs)) {
        case SettingsPage::LanguagesFromFlag:
            SettingsOtvoren = false;
            playOnSettings(panel, "SettingsOdlazak");
            leaveLanguages();
            break;
        // The panel stays open here, so SettingsOtvoren remains true and a second step back closes
        // it.
        case SettingsPage::LanguagesFromTabs:
            playOnSettings(tabs, "TabSettingsDolazak");
            AktivirajSettings();
            showTitle();
            leaveLanguages();
            break;
        case SettingsPage::Tabs:
            SettingsOtvoren = false;
            playOnSettings(panel, "SettingsOdlazak");
            playOnSettings(tabs, "TabSettingsOdlazak");
            invoke("DeaktivirajSettings", listDelay);
            // A log-out clicked in the tabs is settled only now, as the panel leaves.
            ProveraZaLogoutZbogDugmica();
            break;
    }
}

void MainScene::leaveLanguages() {
    playOnSettings(languages, "TabSettingsOdlazak");
    // The shop's item names are refreshed only if the language differs from the one on entry;
    // trying another and returning to the first costs nothing.
    if (LanguageManager::chosenLanguage == jezikPreUlaskaUPromenuJezika) return;
    jezikPreUlaskaUPromenuJezika = LanguageManager::chosenLanguage;
    ShopManagerFull::ShopObject->RefresujImenaItema();
}

void MainScene::switchMusic() {
    toggleMusic();
    showSoundSwitches();
}

void MainScene::switchSound() {
    toggleSound();
    showSoundSwitches();
}

// The markers mean "off", hence the negations. The tabs and the home buttons show the same two
// switches, so all four are set together.
void MainScene::showSoundSwitches() const {
    SettingsObjects.at(MusicTab)->at(marker).setActive(!PlaySounds::musicOn);
    SettingsObjects.at(SoundTab)->at(marker).setActive(!PlaySounds::soundOn);
    home_->findBelow("ButtonMusic/Off")->setActive(!PlaySounds::musicOn);
    home_->findBelow("ButtonSound/Off")->setActive(!PlaySounds::soundOn);
}

// The collider and the marker change together: an unusable tab takes no taps and shows its marker.
void MainScene::setTabUsable(Tab tab, bool usable) const {
    SettingsObjects.at(tab)->get<BoxCollider>().setEnabled(usable);
    SettingsObjects.at(tab)->at(marker).setActive(!usable);
}

void MainScene::askToResetProgress() {
    // The list stays put under the question.
    DeaktivirajSettings();
    openPopup(sceneObject("RESET HOLDER"));
}

bool MainScene::resetQuestionOpen() const { return Popup::of(sceneObject("RESET HOLDER")).isOpen(); }

void MainScene::answerResetQuestion(bool reset) {
    closePopup(sceneObject("RESET HOLDER"));
    // Scrolling was stopped for the question, so it resumes whichever answer was given.
    AktivirajSettings();
    if (reset) ResetProgress();
}

void MainScene::ResetProgress() {
    // PrikaziSettings leaves this tab off when the settings open again, as it resets only the
    // log-out tab.
    setTabUsable(ResetProgressTab, false);
    StagesParser::currentPoints = 0;
    Progress::storeTotals();
    Progress::resetLevels();
    FacebookManager::FacebookObject->resetCloudProgress();
}

void MainScene::ResetTutorials() {
    setTabUsable(ResetTutorialsTab, false);
    StagesParser::odgledaoTutorial = 0;
    StagesParser::currStageIndex = StagesParser::currSetIndex = 0;
    Progress::storeTutorial();
}
