// Taps, the back key, the pause, and the ways out of a level.

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "gameplay/Manage.h"
#include "gameplay/MonkeyController2D.h"
#include "gameplay/TutorialEvents.h"
#include "online/ads/AdManager.h"
#include "progress/Progress.h"
#include "ui/AnimationExtensions.h"
#include "ui/CheckInternetConnection.h"
#include "ui/Doors.h"
#include "ui/PlaySounds.h"
#include "ui/Popup.h"
#include "ui/SceneIndex.h"
#include "ui/TapTable.h"

namespace {

// Turns taps and the back key into actions, and leads each way out of a level to leaveFor(), which
// notes the next scene and starts the doors. Taps are matched by object name; the back key goes by
// makniPopup, which tells what popup lies on top. Pausing rests on the clock scale, on
// pauseEnabled and on neDozvoliPauzu, which stays set until the pause popup has finished closing.
// The exits do their bookkeeping in StagesParser and the store around leaveFor(), and its first
// call decides where the player goes.
constexpr const char* ratingStar = "RateGame";
constexpr int tipAfterTutorial = 2, shopTutorialDue = 2;

int islandMap() { return SceneIndex::islandMap(StagesParser::currSetIndex); }

bool isLastLevel() {
    // In a bonus level the stage is only the one whose card was looked at last.
    return !StagesParser::bonusLevel &&
           levelIndex(StagesParser::currSetIndex, StagesParser::currStageIndex) == levelCount - 1;
}

}  // namespace

// Rows without a sound leave it to the handler, which may play one only when the tap has an
// effect, as closeTutorialScreen() and takeCard() do.
void Manage::onTap(const std::string& name) {
    const auto click = PlaySounds::Play_Button_OpenLevel, back = PlaySounds::Play_Button_GoBack,
               restart = PlaySounds::Play_Button_RestartLevel;
    // With makniPopup cleared, the next back key pauses again instead of being spent on a popup
    // that has gone.
    const auto closeNoConnection = [&] {
        makniPopup = Modal::None;
        closeConnectionPopup();
    };
    // The handlers capture locals by reference, so they must run within this call.
    // Tutorial1_Screen and Tutorial2_Screen also fit the row that looks for "Tutorial" anywhere,
    // so keep their exact rows above it. The stars are numbered from 0 in their names: RateGame3
    // is 3 + 1 = 4 stars, and a name without a number counts as 1.
    dispatchTap(name,
                {
                    {"GO screen", [&] { startRun(); }},
                    {"Pause Button", [&] { togglePause(true); }},
                    {"Menu Button_Pause", [&] { quitFromPause(); }, back},
                    {"Play Button_Pause", [&] { resume(); }, PlaySounds::Play_Button_Pause},
                    {"Restart Button_Pause", [&] { leaveFromPause(Scenes::index()); }, restart},
                    {"Button Mapa_Failed", [&] { quitAfterFailure(islandMap()); }, back},
                    {"Button Home_Failed", [&] { quitAfterFailure(SceneIndex::mainMenu); }, back},
                    {"Button Restart_Failed", [&] { leaveFor(Scenes::index()); }, restart},
                    {"Button Play_Revive", [&] { revive(); }},
                    {"Button Cancel", [&] { decline(); }},
                    {"Button Buy Banana", [&] { buyBanana(); }},
                    {"Button Cancel_Video", [&] { offerVideo(false); }},
                    {"ShopFCWatchVideo", [&] { watchVideoForCoins(); }},
                    {"Button Mapa_Win", [&] { leaveAfterWin(SceneIndex::allMaps); }, back},
                    {"Button Next_Win", [&] { goOnAfterWin(); }, PlaySounds::Play_Button_NextLevel},
                    {"Button Restart_Win", [&] { restartAfterWin(); }, restart},
                    {"RateButtonNO", [&] { closePopup(at("RATE HOLDER")); }, click},
                    {"WatchButtonYES", [&] { checkConnectionForWatchVideo(); }, click},
                    {"WatchButtonNO", [&] { closePopup(at("WATCH VIDEO HOLDER")); }, click},
                    {"Tutorial1_Screen", [&] { closeTutorialScreen(); }},
                    {"Tutorial2_Screen", [&] { closeTutorialScreen(); }},
                    {containing("Tutorial"), [&] { closeTutorialPopup(); }},
                    {"Power_Double Coins Interface", [&] { takeCard(DoubleCoins); }},
                    {"Power_Magnet Interface", [&] { takeCard(Magnet); }},
                    {"Power_Shield Interface", [&] { takeCard(Shield); }},
                    {startingWith(ratingStar),
                     [&] { rateWithStars(parseInt(name.substr(std::string_view(ratingStar).size())).value_or(0) + 1); },
                     PlaySounds::Play_GetStar},
                    {"FB Share", [&] { checkConnectionForShare(); }},
                    {"FB Invite Large", [&] { checkConnectionForInvite(); }},
                    {containing("Friend Level"), [&] { checkConnectionForInvite(); }},
                    {"Button_CheckOK", closeNoConnection, click},
                });
}

// The exchange forgets the popup before acting on it, so one press closes one layer. In
// WatchVideoCheck the connection popup lies over the video offer: the first press closes the upper
// one and puts WatchVideo back, and the second closes the offer.
void Manage::onBackKey() {
    switch (std::exchange(makniPopup, Modal::None)) {
        case Modal::None: return togglePause(false);
        case Modal::Rate: return closePopup(at("RATE HOLDER"));
        case Modal::WatchVideo: return closePopup(at("WATCH VIDEO HOLDER"));
        case Modal::KeepPlaying: return decline();
        case Modal::WatchVideoCheck: makniPopup = Modal::WatchVideo; [[fallthrough]];
        case Modal::NoConnection: return closeConnectionPopup();
    }
}

// A clock at anything but 1 counts as paused and leads to resume(), where withAd plays no part.
// The totals are stored on the way in and on the way out.
void Manage::togglePause(bool withAd) {
    if (!pauseEnabled) return;
    playSound(PlaySounds::Play_Button_Pause);
    Progress::storeTotals();
    if (Time::scale() != 1) return resume();
    pause(withAd);
}

// The return of the player comes with paused false and changes nothing, so the game stays paused
// until he resumes it himself.
void Manage::onApplicationPause(bool paused) {
    // A player called away finds the pause screen waiting, not a hero who ran on without him.
    if (paused && pauseEnabled && makniPopup == Modal::None && Time::scale() == 1 && !playerController->isOutOfPlay())
        pause(false);
}

void Manage::pause(bool withAd) {
    // resume() sets the clock to 1 at once, but the flag falls only when the popup has closed. A
    // back key in between therefore passes the clock test in togglePause() and is stopped here,
    // before it can open a popup that is still closing.
    if (std::exchange(neDozvoliPauzu, true)) return;

    Time::setScale(0);
    stopAllRoutines();
    // A count of coins may have been among them.
    showPurse();
    openPopup(*pauseScreenHolder);
    pauseButton->get<BoxCollider>().setEnabled(false);
    // Only the pause button asks for an ad; the back key and a call away from the game pass false.
    if (withAd) adSdk::AdManager::Instance()->requestShowInterAd(SubScenePortal::GamePauseInetr);
}

// The game runs on while the popup is still closing. The pause flag and the button come back
// later, in spustiPopup().
void Manage::resume() {
    Popup::of(*pauseScreenHolder).close([this] { spustiPopup(); });
    Time::setScale(1);
}

void Manage::spustiPopup() {
    neDozvoliPauzu = false;
    // A hero who went out of play while the popup closed keeps the button off; revive() switches
    // it on again.
    pauseButton->get<BoxCollider>().setEnabled(!playerController->isOutOfPlay());
}

void Manage::unfreeze() {
    Time::setScale(1);
    pauseEnabled = true;
}

void Manage::closeTutorialScreen() {
    // Until postavljenCollider is set a tap does nothing, so the screen cannot be dismissed early.
    if (!TutorialEvents::postavljenCollider) return;
    playSound(PlaySounds::Play_Button_OpenLevel);
    taps.pressed->setActive(false);
    unfreeze();
}

void Manage::closeTutorialPopup() {
    // The animator sits two levels above the tapped button, so that nesting has to be kept in the
    // popup.
    taps.pressed->up(2).get<Animator>().play("ClosePopup");
    unfreeze();
}

// The first call wins: a tap on Restart followed by one on the map still restarts. The scene is
// noted before the routine starts, and once leaving is set endRun() lets no ending screen come up.
void Manage::leaveFor(int scene) {
    if (std::exchange(leaving, true)) return;
    StagesParser::nivoZaUcitavanje = scene;
    start(closeDoorAndPlay());
}

Routine Manage::closeDoorAndPlay() { co_await Doors::leaveThroughLoading(); }

void Manage::leaveFromPause(int scene) {
    // The doors need game time, in which the hero must not run on into trouble.
    playerController->body().setKinematic(true);
    leaveFor(scene);
    // pause() left the clock at 0 and leaveFor() does not touch it, so without this line the doors
    // would stand still.
    Time::setScale(1);
}

void Manage::quitFromPause() {
    // Only a bonus level that is quit from the pause sets dodatnaProveraIzasaoIzBonusa; leaving
    // after a failure or a win just clears bonusLevel.
    if (std::exchange(StagesParser::bonusLevel, false)) StagesParser::dodatnaProveraIzasaoIzBonusa = true;
    leaveFromPause(isTutorialRun() ? SceneIndex::mainMenu : islandMap());
}

void Manage::quitAfterFailure(int scene) {
    StagesParser::bonusLevel = false;
    PlaySounds::Stop_BackgroundMusic_Gameplay();
    leaveFor(scene);
}

// A restart does not pass through leaveAfterWin(), so the tutorial win is recorded here as well.
// The tutorial counter is not moved on.
void Manage::restartAfterWin() {
    if (isTutorialRun()) {
        store().setInt(tutorialWonKey, 1);
        store().save();
    }
    leaveFor(Scenes::index());
}

void Manage::goOnAfterWin() {
    // Happens once, on the way from 0 to 2, and only by the Next button; the map button goes
    // straight to leaveAfterWin().
    if (StagesParser::otvaraoShopNekad == 0) {
        StagesParser::otvaraoShopNekad = shopTutorialDue;
        Progress::storeTutorial();
    }
    leaveAfterWin(islandMap());
}

// The last level goes to the closing scene, a newly opened world to the map of all worlds, and any
// other win to the scene the caller asked for.
void Manage::leaveAfterWin(int ordinaryScene) {
    if (isTutorialRun()) {
        StagesParser::loadingTip = tipAfterTutorial;
        store().setInt(tutorialWonKey, 1);
    }
    // The first two wins each move the tutorial on.
    if (StagesParser::odgledaoTutorial < 2) {
        ++StagesParser::odgledaoTutorial;
        Progress::storeTutorial();
    }

    if (isLastLevel()) {
        leaveFor(SceneIndex::closing);
    } else if (std::exchange(StagesParser::isJustOpened, false)) {
        StagesParser::currStageIndex = 0;
        // The new world becomes both the current one and the one the map focuses on, starting from
        // its first stage.
        StagesParser::worldToFocus = StagesParser::currSetIndex = StagesParser::lastUnlockedWorldIndex;
        leaveFor(SceneIndex::allMaps);
    } else {
        leaveFor(ordinaryScene);
    }
    // Cleared after the choice above, because isLastLevel() must still know a bonus level from an
    // ordinary one.
    StagesParser::bonusLevel = false;
}

// The names are taken by value: the routine outlives the call, and references to the caller's
// strings could dangle after the first wait.
Routine Manage::playButtonClip(std::string button, std::string clip) {
    co_await AnimationExtensions::Play(sceneObject(button).get<Animation>(), clip, false);
}

// Goes to the island map whatever the run was, and leaves bonusLevel as it is, unlike
// quitFromPause().
Routine Manage::backToMenu() {
    co_await playButtonClip("Menu_Pause", "ClickMenu");
    leaveFromPause(islandMap());
}

Routine Manage::restartLevel() {
    co_await playButtonClip("Restart_Pause", "ClickRestart");
    leaveFromPause(Scenes::index());
}

// Plays the clip and no more; the clock and the pause flag belong to resume().
Routine Manage::unPause() { co_await playButtonClip("Play_Pause", "ClickMenu"); }
