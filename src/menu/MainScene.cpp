/*
 * Runs the main menu: it sets up the home, settings and leaderboard screens, then turns taps and
 * the back key into actions. onAwake finds the screens that later steps use. Each frame, onUpdate
 * passes the name of a released item to tap, unless the pointer was scrolling a list. tap tries
 * language flags first, then the shop, then the menu's own table. The flags SettingsOtvoren,
 * LeaderboardOtvoren and otvorenShop say what is open, and both the scroll test and goBack depend
 * on them.
 */
#include "menu/MainScene.h"

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "gameplay/Loading.h"
#include "menu/MenuRules.h"
#include "online/FacebookManager.h"
#include "progress/StagesParser.h"
#include "progress/StoredKeys.h"
#include "progress/TimeReward.h"
#include "shop/ShopManagerFull.h"
#include "shop/ShopTaps.h"
#include "ui/CheckInternetConnection.h"
#include "ui/Doors.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"
#include "ui/Pin.h"
#include "ui/PlaySounds.h"
#include "ui/Spinner.h"
#include "ui/TapTable.h"

namespace {

constexpr float pressedScale = 1.2f;
/// A pointer that travels this share of the screen's height is scrolling a list, not tapping its rows.
constexpr float dragShare = 0.04f;
constexpr int firstTutorialTip = 1;
/// "Already started": stored once the tutorial has been won.
constexpr const char* firstRunOver = "VecPokrenuto";
constexpr auto click = PlaySounds::Play_Button_OpenLevel;

/// The bare menu has no coin display of its own.
void showVideoCoins(int amount) {
    if (!ShopManagerFull::otvorenShop) MainScene::showCoinsReward(amount);
}

}  // namespace

MainScene::MainScene()
    : taps_({.pressedScale = pressedScale,
             .scaled = {"NekoDugme", "ButtonSettings", "ButtonLeaderboard", "Custumization", "FreeCoins",
                        "4 Reset Progres", "5 Reset Tutorials", "6 Log Out", "Button_CheckOK", "Button_ResetYES",
                        "Button_ResetNO"}}) {}

void MainScene::describe(Type<MainScene>& type) {
    type.field("FriendsObjects", &MainScene::FriendsObjects)
        .field("SettingsObjects", &MainScene::SettingsObjects)
        .method("PromeniZastavuNaOsnovuImena", &MainScene::PromeniZastavuNaOsnovuImena)
        .method("AktivirajSettings", &MainScene::AktivirajSettings)
        .method("DeaktivirajSettings", &MainScene::DeaktivirajSettings)
        .method("AktivirajLanguages", &MainScene::AktivirajLanguages)
        .method("DeaktivirajLanguages", &MainScene::DeaktivirajLanguages)
        .method("AktivirajLeaderboard", &MainScene::AktivirajLeaderboard)
        .method("DeaktivirajLeaderboard", &MainScene::DeaktivirajLeaderboard)
        .method("DelayZaOdbrojavanje", &MainScene::DelayZaOdbrojavanje)
        .method("SkloniCoinsReward", &MainScene::SkloniCoinsReward)
        .method("SkloniDailyRewardsPosleMysteryBox", &MainScene::SkloniDailyRewardsPosleMysteryBox)
        .method("checkConnectionForWatchVideo", &MainScene::checkConnectionForWatchVideo)
        .method("UgasiMysteryBox", &MainScene::UgasiMysteryBox);
}

void MainScene::onAwake() {
    // Makes this menu reachable through the class's static member.
    instance = this;
    home_ = sceneObject("Home Scena Interface");
    settings_ = sceneObject("Settings i Language Scena");
    leaderboard_ = sceneObject("Leaderboard Scena");
    // The two lookups below need the screens found above.
    LeaderBoardInvite = leaderboard_->at("FB Invite");
    FacebookLogIn = home_->at("FB HOLDER LogIn");
}

// Relies on the objects found in onAwake. A pending outfit merge is taken over only if a
// StagesParser instance exists; otherwise its flag stays set. The exchange clears the flag before
// the merge runs, so it is not run again from here.
void MainScene::onStart() {
    start(checkConnectionForAutologin());
    Loading::handOver(*this, get<Camera>(), Loading::MainMenu);
    pinCorners();
    setLabel(*LeaderBoardInvite, "Text/Number", fmt::format("+{}", StagesParser::InviteReward), Fit::Off);
    setLabel(*home_, "FCWatchVideo/Number", fmt::format("+{}", StagesParser::watchVideoReward), Fit::Off);

    // Without a stored choice of language, the texts are translated but no flag is picked.
    if (store().has(StoredKeys::languagePicked))
        PromeniZastavu(flagNumber(LanguageManager::chosenLanguage));
    else
        PrevediTekstove();
    // The outfit part of a merge that began on the all-islands screen.
    if (const Ref<StagesParser> progress = StagesParser::Instance();
        progress && std::exchange(StagesParser::obucenSeLogovaoNaDrugojSceni, false))
        progress->ShopDeoIzCompareScores();
    showSoundSwitches();
    playMusic(PlaySounds::Play_BackgroundMusic_Menu);

    if (FacebookManager::isLoggedIn())
        showSignedIn();
    else
        showSignedOut();
    // Comes after the sign-in state has been shown, because both deal with the login holder and on
    // a first run it has to end up hidden.
    if (!store().has(firstRunOver)) hideAllButPlay();

    ShopManagerFull::AktivanTab = ShopManagerFull::Closed;
}

void MainScene::pinCorners() const {
    const Camera& camera = get<Camera>();
    pinToScreen(home_->at("Gore Levo HOLDER Buttons"), camera, Edge::TopLeft);
    pinToScreen(home_->at("Dole Desno HOLDER Buttons"), camera, Edge::BottomRight);
    pinToScreen(home_->at("Dole Levo HOLDER Buttons"), camera, Edge::BottomLeft);
}

void MainScene::hideAllButPlay() const {
    for (const char* holder : {"FB HOLDER LogIn", "Dole Desno HOLDER Buttons", "Dole Levo HOLDER Buttons"})
        home_->at(holder).setActive(false);
    // The flag stays visible but no longer takes taps.
    taggedObject("Zastava").get<BoxCollider>().setEnabled(false);
}

void MainScene::onUpdate() {
    if (input().keyUp(Key::Back)) goBack();
    // Stored before the tap is judged, since draggedAList measures from this point.
    if (input().pointerDown) pressPoint_ = input().pointer;
    // The tracker is updated first and in every frame, so a scroll discards the tap without the
    // tracker missing the release.
    if (taps_.update() && !draggedAList()) tap(taps_.releasedItem);
}

bool MainScene::draggedAList() const {
    // A dragged row stays under the pointer, so its release would count as a tap on it.
    const bool listShown = SettingsOtvoren || LeaderboardOtvoren || ShopManagerFull::otvorenShop;
    // Vertical travel alone counts. On a screen 1000 pixels high, a release more than 40 pixels
    // above or below the press is a scroll. With no list open, a long drag can still end in a tap.
    return listShown && std::abs(input().pointer.y - pressPoint_.y) > dragShare * Screen::size().y;
}

// A name that is just a number is a language flag. Names such as "4 Reset Progres" must still
// reach the table, so this relies on parseInt refusing a number with text after it. A name the
// shop handles does not get to the table either.
void MainScene::tap(const std::string& name) {
    if (const std::optional<int> flag = parseInt(name)) return pickLanguage(*flag);
    if (ShopTaps{.screen = *this, .paid = showVideoCoins}.dispatch(name)) return;

    const auto homeMusic = [this] {
        switchMusic();
        // Read after the switch, so the sound is heard when music has just been turned on and not
        // when it has been turned off.
        if (PlaySounds::musicOn) playSound(PlaySounds::Play_Button_MusicOn);
    };
    // "Day 3" gives 3, and a second word that is not a number gives 0. It is a function so that it
    // runs just for the day cards; at(1) would throw on a name of one word, such as "Play".
    const auto dayOfCard = [&] { return parseInt(words(name).at(1)).value_or(0); };
    // Some entries refer to local variables and to name, so the chosen action must run before tap
    // returns. Entries without a sound either play their own or leave it to the function they
    // call.
    dispatchTap(name,
                {
                    {"Play", [this] { start(otvoriSledeciNivo()); }, click},
                    {"NekoDugme", [] {}, click},
                    {"Exit Button", [this] { quit(); }, click},
                    {"Button_CheckOK", closeConnectionPopup},
                    {"ButtonMusic", homeMusic},
                    {"ButtonSound", [this] { switchSound(); }, PlaySounds::Play_Button_SoundOn},

                    {"ButtonSettings", [this] { openSettings(); }, click},
                    {"Zastava", [this] { openLanguagesFromFlag(); }, click},
                    {"BackButtonSettings", [this] { settingsBack(); }, click},
                    {"1 Language", [this] { openLanguagesFromTabs(); }, click},
                    {"2 Music", [this] { switchMusic(); }, click},
                    {"3 Sound", [this] { switchSound(); }, click},
                    {"4 Reset Progres", [this] { askToResetProgress(); }, click},
                    {"Button_ResetYES", [this] { answerResetQuestion(true); }, click},
                    {"Button_ResetNO", [this] { answerResetQuestion(false); }, click},
                    {"5 Reset Tutorials", [this] { ResetTutorials(); }, click},
                    {"6 Log Out", [this] { checkConnectionForLogout(); }, click},

                    {"FreeCoins", [] { ShopManagerFull::ShopObject->open(ShopManagerFull::FreeCoinsTab); }, click},
                    {"Custumization", [] { ShopManagerFull::ShopObject->open(ShopManagerFull::CustomizeTab); }, click},

                    {"ButtonLeaderboard", [this] { openLeaderboard(); }, click},
                    {"BackButtonLeaderboard", [this] { closeLeaderboard(); }, click},
                    {"ButtonFacebook", [this] { checkConnectionForLoginButton(); }, click},
                    {"FB Invite", [this] { checkConnectionForLeaderboardLogin(); }, click},

                    {"ButtonCollect", [this] { pressCollect(); }, click},
                    {startingWith("Day "), [&] { collectDay(dayOfCard()); }, click},
                    {"Kovceg", [this] { collectChest(); }, click},
                });
}

// Closes one thing for each press and quits when nothing is left open. The order matters: the
// connection popup and the reset question come before the settings, so that a press answers them
// and leaves the settings as they are.
void MainScene::goBack() {
    if (CheckInternetConnection::Instance()->otvorenPopup) {
        closeConnectionPopup();
    } else if (resetQuestionOpen()) {
        answerResetQuestion(false);
    } else if (SettingsOtvoren) {
        // On the tabs page, the key does nothing while the spinner is shown. Other settings pages
        // can be left at any time.
        if (SettingState != SettingsPage::Tabs || !spinnerShown()) settingsBack();
    } else if (ShopManagerFull::otvorenShop) {
        ShopManagerFull::ShopObject->SkloniShop();
    } else if (LeaderboardOtvoren) {
        closeLeaderboard();
    } else {
        quit();
    }
}

void MainScene::quit() {
    // Has to come before quitting, while the application is still running.
    FacebookManager::pushCloudCopy();
    Application::quit();
}

// Not a coroutine itself: it returns the one made by Doors::leaveFor. The reward state and the
// flags are therefore set as soon as it is called, before the returned routine is handed to start.
Routine MainScene::otvoriSledeciNivo() {
    TimeReward::storeOnLeaving();
    // Until the tutorial has been seen, Play goes to the loading scene with the first tip and
    // skips the map of all islands.
    if (StagesParser::odgledaoTutorial == 0) {
        StagesParser::loadingTip = firstTutorialTip;
        return Doors::leaveFor("LoadingScene");
    }
    // Set before the doors are asked to leave, so it already holds when the next scene starts.
    StagesParser::vratioSeNaSvaOstrva = true;
    return Doors::leaveFor("All Maps");
}
