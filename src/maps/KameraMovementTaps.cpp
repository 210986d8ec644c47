#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/render/Renderer.h"
#include "gameplay/FriendsBoard.h"
#include "gameplay/MissionManager.h"
#include "maps/KameraMovement.h"
#include "online/FacebookManager.h"
#include "online/ads/AdManager.h"
#include "progress/Progress.h"
#include "ui/CheckInternetConnection.h"
#include "ui/Doors.h"
#include "ui/Labels.h"
#include "ui/PlaySounds.h"
#include "ui/Popup.h"
#include "ui/SceneIndex.h"
#include "ui/TapTable.h"

namespace {

constexpr std::string_view cardPrefix = "Level";
/// The tip that the loading screen shows before level 2.
constexpr int lastTutorialTip = 3;
/// How far the missions make way for the friends' board.
constexpr float boardRoom = 7.6f;

}  // namespace

void KameraMovement::tap(const std::string& name) {
    if (tapInShop(name)) return;
    const auto invite = [this] {
        makniPopup = Online;
        whenOnline(*this, [] { FacebookManager::FacebookObject->FaceInvite(); });
    };
    // However the sign-in ends, the map is the player's again.
    const auto signInHere = [this] {
        makniPopup = Online;
        signIn(FacebookManager::IslandMap, [] {
            if (makniPopup == Online) makniPopup = None;
        });
    };
    const auto back = PlaySounds::Play_Button_GoBack;
    // clang-format off
    dispatchTap(name, {
        {startingWith("Level"), [&] { tapLevel(name); }},
        {"ButtonBackToWorlds", [&] { leaveForAllMaps(); }},
        {startingWith("Kovceg"), [&] { tapChest(name); }},
        {"Button_UnlockBonusYES", [&] { buyGate(); }},
        {"Button_UnlockBonusNO", [&] { close(Unlock); }},
        {"Button_CollectReward", [&] { collectRewards(); }},
        {containing("tvtv"), [&] { tapTelevision(name); }},
        {"Button_WatchVideoYES", [&] { watchVideo(); }},
        {"Button_WatchVideoNO", [&] { leaveTelevision(); }},
        {"Button_MissionCancel", [&] { cancelMission(); }},
        {"Button_MissionPlay", [&] { playLevel(); }, back},
        {"FB Login", signInHere},
        {startingWith("Friends Level"), invite},
        {"Button_CheckOK", [&] { endOnlineAction(None); }},
    });
    // clang-format on
}

void KameraMovement::goBack() {
    switch (makniPopup) {
        case None: return leaveForAllMaps();
        case Mission: return cancelMission();
        case ChestReward: return collectRewards();
        case Online: return endOnlineAction(None);
        case OnlineOverVideo: return endOnlineAction(Video);
        case ShopTutorial: return;
        case Shop: closeShop(); break;
        case Unlock:
        case Video: close(static_cast<Modal>(makniPopup)); break;
    }
    playSound(PlaySounds::Play_Button_GoBack);
}

void KameraMovement::leaveForAllMaps() {
    stopWalk();
    cancelInvoke("PozoviRewardPopup");
    DodeliNagrade();
    StagesParser::pozicijaMajmuncetaNaMapi = Vec3(0);
    StagesParser::worldToFocus = world();
    StagesParser::vratioSeNaSvaOstrva = true;
    playSound(PlaySounds::Play_Button_GoBack);
    start(UcitajOstrvo("All Maps"));
}

Object& KameraMovement::popup(Modal code) const {
    return _GUI->at(code == Mission  ? "MISSION HOLDER"
                    : code == Unlock ? "UNLOCK HOLDER"
                    : code == Video  ? "WATCH VIDEO HOLDER"
                                     : "REWARD HOLDER");
}

void KameraMovement::open(Modal code) {
    openPopup(popup(code));
    makniPopup = code;
}

void KameraMovement::close(Modal code) {
    closePopup(popup(code));
    makniPopup = None;
}

void KameraMovement::endOnlineAction(Modal next) {
    makniPopup = next;
    closeConnectionPopup();
}

void KameraMovement::tapLevel(std::string_view name) {
    const std::optional<int> number = parseInt(name.substr(cardPrefix.size()));
    if (!number || StagesParser::StarsPoNivoima.at(levelIndex(world(), *number - 1)) == LevelEntry::locked) return;
    playSound(PlaySounds::Play_Button_OpenLevel);
    stopWalk();
    if (makniPopup != None) return;

    levelName = *number;
    monkeyDestinationLevelIndex = GetMapLevelIndex(levelName);
    kretanjeDoKovcega = televizorNaMapi = false;
    if (holderMajmun->position() == izmedjneTacke->child(monkeyDestinationLevelIndex).position())
        chooseLevel();
    else
        startWalk();
}

void KameraMovement::chooseLevel() {
    Progress::selectLevel(world(), levelName - 1);
    StagesParser::bonusLevel = false;
    ocistiMisije();
    MissionManager::OdrediMisiju(StagesParser::currentLevel - 1, true);

    const bool withFriends = FacebookManager::isLoggedIn();
    const Object& content = popup(Mission).at("AnimationHolderGlavni/AnimationHolder");
    content.at("Friends FB level WIN").setActive(withFriends);
    content.at("Popup za Mission HOLDER").setLocalPosition({withFriends ? -boardRoom : 0, 0, 0});
    if (withFriends) getFriendsScoresOnLevel(StagesParser::currentLevel);
    open(Mission);
}

void KameraMovement::getFriendsScoresOnLevel(int level) {
    popup(Mission)
        .get<FriendsBoard>("AnimationHolderGlavni/AnimationHolder/Friends FB level WIN")
        .getFriendsScoresOnLevel(level, Progress::level(level - 1).points);
}

void KameraMovement::playLevel() {
    if (StagesParser::odgledaoTutorial == 1 && StagesParser::currentLevel == 2)
        StagesParser::loadingTip = lastTutorialTip;
    adSdk::AdManager::Instance()->requestShowInterAd(SubScenePortal::GameStartInetr);
    start(closeDoorAndPlay());
}

Routine KameraMovement::closeDoorAndPlay() {
    leaving_ = true;
    co_await Doors::leaveThroughLoading();
}

void KameraMovement::cancelMission() {
    playSound(PlaySounds::Play_Button_GoBack);
    close(Mission);
    ocistiMisije();
    prejasiTelevizor = false;
}

void KameraMovement::ocistiMisije() {
    const Object& body = taggedObject("Mission");
    for (const Object* row : body.at("Mission Icons").children()) {
        for (Renderer* icon : row->getAllBelow<Renderer>()) icon->setEnabled(false);
        setLabel(body.at("Text").at(row->name()), "", Fit::Off);
    }
}

Routine KameraMovement::PlayAndWaitForAnimation(Ref<Animation>, std::string, bool loadAnotherScene,
                                                int indexOfSceneToLoad) {
    co_await nextFrame();
    StagesParser::nivoZaUcitavanje = SceneIndex::run(world());
    if (loadAnotherScene) Scenes::load(indexOfSceneToLoad);
}
