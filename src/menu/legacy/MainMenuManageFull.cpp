/*
 * Runs a main menu that acts on the name under each release, with no record of where the press
 * began. onAwake finds the objects and hides the strip of flags, then onStart starts the sound and
 * restores the stored flag. Opening the strip plays its clip forwards and reveals the flags after
 * a delay; closing it plays the same clip backwards. A picked flag changes the picture and label,
 * closes the strip and is then stored by number.
 */
#include "menu/legacy/MainMenuManageFull.h"

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "online/FacebookManager.h"
#include "progress/StagesParser.h"
#include "shop/ShopManager.h"
#include "ui/Labels.h"
#include "ui/PlaySounds.h"
#include "ui/SceneIndex.h"
#include "ui/TapTable.h"

namespace {

/// "Language text": the label of each flag, from flag 1.
constexpr std::array JezikTekst{"RU", "GR", "CH",  "ENG", "ESP", "SRB", "SVD",
                                "IT", "FR", "POR", "AR",  "CRO", "KO",  "JPN"};
constexpr std::string_view flagKey = "LanguageFlag", flagPrefix = "Flag", flagsClip = "MainLanguageFlagsShow";
constexpr float cornerDepth = -0.05f, flagsDelay = 0.5f, closingSpeed = -1.5f;
/// The strip's move for one tap, and how far from each arrow it stops.
constexpr float slideStep = 0.5f, leftLimit = -9, rightLimit = -3.5f;
constexpr int firstTutorialTip = 1;
constexpr auto click = PlaySounds::Play_Button_SoundOn;

// Valid numbers are 1 to 14, so the 0 used for a missing key or an unreadable name is refused
// without a test of its own.
bool isFlag(int number) { return number >= 1 && number <= std::ssize(JezikTekst); }

}  // namespace

void MainMenuManageFull::describe(Type<MainMenuManageFull>& type) {
    type.method("PrikaziZastave", &MainMenuManageFull::PrikaziZastave);
}

void MainMenuManageFull::onAwake() {
    dugmeMuzika = {"ButtonMusic", "ButtonMusicOff"};
    dugmeSound = {"ButtonSound", "ButtonSoundOff"};
    LeaderBoard = sceneObject("HolderLeaderboardMove");
    Languages = sceneObject("HolderLanguageFlagsMove");
    TrenutnaZastava = sceneObject("TrenutniJezik");
    Zastave = sceneObject("Zastave");
    TextJezik = sceneObject("Text2letters");
    Zastave->setActive(false);
    // The flag is static and outlives the component, so a strip left open when the scene was last
    // unloaded would otherwise still count as open here.
    LanguagesAktivan = false;
}

void MainMenuManageFull::onStart() {
    pinCorners({"HolderGornjiLeviUgaoDugmici", "HolderGornjiDesniUgaoDugmici", "HolderDonjiLeviUgaoDugmici",
                "HolderDonjiDesniUgaoDugmici"},
               cornerDepth);
    Languages->get<Animation>().play("MainLanguageFlagsPosition");
    sceneObject("PrinceGorilla").get<Animator>().play("Idle Main Screen");
    startSound();
    const int stored = store().getInt(flagKey, 0);
    // The picture comes from a separate reference object, as the strip is inactive by now: a
    // stored 4 shows the sprite of "Flag4Referenca" and the label "ENG".
    if (isFlag(stored)) showFlag(stored, fmt::format("Flag{}Referenca", stored));
}

void MainMenuManageFull::onUpdate() {
    if (input().keyUp(Key::Back)) Application::quit();
    if (input().pointerUp) release(RaycastFunction(input().pointer));
}

void MainMenuManageFull::release(const std::string& name) {
    dispatchTap(name, {
                          {"ButtonMusic",
                           [this] {
                               switchMusic();
                               dugmeMuzika.showPicture(PlaySounds::musicOn);
                           }},
                          {"ButtonSound",
                           [this] {
                               switchSound();
                               dugmeSound.showPicture(PlaySounds::soundOn);
                           }},
                          {"MainButtonLeaderboard", [] {}, click},
                          {"MainButtonResetProgress", [] {}, click},
                          {"MainButtonResetTutorial", [] {}, click},
                          {"ButtonNews", [] {}, click},
                          {"MainLeaderboardArrow", [this] { toggleLeaderboard(); }, click},
                          {"ButtonLanguage", [this] { LanguagesAktivan ? closeFlags() : openFlags(); }, click},
                          {"ButtonFreeCoins", [this] { start(ShopManager::OpenFreeCoinsCard()); }, click},
                          {"ButtonShop", [this] { start(ShopManager::OpenShopCard()); }, click},
                          {"FaceButton", logIn},
                          {"MainPlayButton", [this] { start(otvoriSledeciNivo()); }},
                          {"MainLanguageSlideLevo", [&] { slideFlags(name, -slideStep, leftLimit); }},
                          {"MainLanguageSlideDesno", [&] { slideFlags(name, slideStep, rightLimit); }},
                          {startingWith("Flag"), [&] { pickFlag(name); }},
                      });
}

void MainMenuManageFull::toggleLeaderboard() {
    // The clip is chosen by the state before the tap, so the flip has to come after it.
    LeaderBoard->get<Animation>().play(LeaderBoardAktivan ? "MainLeaderboardGo" : "MainLeaderboardShow");
    LeaderBoardAktivan = !LeaderBoardAktivan;
}

void MainMenuManageFull::openFlags() {
    LanguagesAktivan = true;
    auto& panel = Languages->get<Animation>();
    // closeFlags leaves this clip with a negative speed, so both speed and time are set again
    // before each opening.
    panel.state(flagsClip).speed = 1;
    panel.state(flagsClip).time = 0;
    panel.play(flagsClip);
    object().send("PrikaziZastave");
}

void MainMenuManageFull::closeFlags() {
    LanguagesAktivan = false;
    // A strip closed within half a second of its opening may still have the reveal waiting. Left
    // to run, it would activate the flags over a closed panel.
    stop("PrikaziZastave");
    Zastave->setActive(false);
    auto& panel = Languages->get<Animation>();
    // Played backwards, the clip has to start from its end; from time 0 it would have nothing left
    // to play.
    panel.state(flagsClip).speed = closingSpeed;
    panel.state(flagsClip).time = panel.state(flagsClip).length;
    panel.play(flagsClip);
}

Routine MainMenuManageFull::PrikaziZastave() {
    co_await wait(flagsDelay);
    Zastave->setActive(true);
}

void MainMenuManageFull::slideFlags(std::string_view button, float step, float limit) const {
    // The distance left to the limit has the sign of the step only while the strip is short of it.
    // With the left arrow at x = 2 the limit lies at -7: a strip at -6.8 has -0.2 to go and moves
    // to -7.3, where the distance is 0.3 and further taps do nothing. A strip can thus pass its
    // limit by less than one step.
    const float toLimit = sceneObject(button).position().x + limit - Zastave->position().x;
    if (toLimit * step > 0) Zastave->translate({step, 0, 0});
}

void MainMenuManageFull::pickFlag(std::string_view name) {
    // The tap table passes only names that start with "Flag", so cutting off the prefix is within
    // range. "Flag4" gives 4, while a name without a number gives 0 and is ignored.
    const int number = parseInt(name.substr(flagPrefix.size())).value_or(0);
    if (!isFlag(number)) return;
    showFlag(number, name);
    closeFlags();
    store().setInt(flagKey, number);
    store().save();
}

void MainMenuManageFull::showFlag(int number, std::string_view pictured) const {
    TrenutnaZastava->get<SpriteRenderer>().sprite = sceneObject(pictured).get<SpriteRenderer>().sprite;
    // Labels are counted from 0 and flags from 1. Callers check the number with isFlag first,
    // since at() throws for one outside the list.
    setLabel(*TextJezik, JezikTekst.at(number - 1), Fit::Off);
}

void MainMenuManageFull::logIn() {
    // A player who is already logged in gets neither a click nor a second login.
    if (FacebookManager::Ulogovan) return;
    playSound(click);
    FacebookManager::FacebookObject->FacebookLogin();
}

Routine MainMenuManageFull::otvoriSledeciNivo() {
    playIfStoredOn(PlaySounds::Play_Button_Play);
    co_await nextFrame();
    const bool taught = StagesParser::odgledaoTutorial != 0;
    // The tip is set before the load, and only on the way to the loading scene; a player who has
    // seen the tutorial keeps the tip as it was.
    if (!taught) StagesParser::loadingTip = firstTutorialTip;
    Scenes::load(taught ? SceneIndex::allMaps : SceneIndex::loading);
}
