#pragma once

#include <vector>

#include "engine/scene/Scenes.h"
#include "maps/ChestRewards.h"
#include "maps/MapScreen.h"
#include "progress/Wardrobe.h"

class Animation;
class Animator;

/// "Camera movement": runs the island map of the world `StagesParser::currSetIndex`. Its sources are split by concern.
class KameraMovement : public MapScreen {
public:
    /// Fields: doleLevo, doleDesno, goreDesno, izmedjneTacke, BonusNivoi, TutorialShopPrefab.
    static void describe(Type<KameraMovement>& type);
    KameraMovement();

    /// Rebuilds the screen after a cloud merge.
    void RefreshScene();

    /// The index among the waypoints of a level (1 to 20) or of a television, or -1.
    int GetMapLevelIndex(int value) const;
    int GetWatchVideoIndex(std::string_view tvsuffix) const;
    /// "Find the chest" of that name, or null.
    Object* pronadjiKovceg(std::string_view name) const;
    /// One of eight sectors, clockwise from down-right, or -1 when `target` is where `start` is.
    static int findAngleDir(const Object& start, Vec3 target);

    // For scenes to bind; the live flow uses none of these.
    /// "Increase the counter".
    void UvecavajBrojac();
    Routine PlayAndWaitForAnimation(Ref<Animation>, std::string, bool loadAnotherScene, int indexOfSceneToLoad);
    void checkConnectionForWatchVideo();
    /// Retires the television where the hero stands until the game is started again.
    void checkConnectionForTelevizor();
    void WatchVideoCallback(int value);

    enum Modal { None, Mission, Unlock, Unused, Video, Shop, ShopTutorial, ChestReward, Online, OnlineOverVideo };
    /// "Remove the popup": the `Modal` that the back key ends. The map answers the player only while there is none.
    static inline int makniPopup = None;

    /// The waypoint where the hero stands or which he heads for, and the one where his walk ends.
    int monkeyCurrentLevelIndex = 0, monkeyDestinationLevelIndex = 0;
    /// "The little monkey is moving".
    bool majmunceSeMrda = false;

private:
    // KameraMovement.cpp
    void onAwake() override;
    void onStart() override;
    void InitLevels();
    void showCard(int number, int stars);
    /// Says whether he is back in the chest of a bonus level.
    bool placeHero();
    void showCounters();
    void changeLanguage();
    static int world();

    // KameraMovementCamera.cpp
    void onUpdate() override;
    void fitBounds();
    void pinch();
    void endPinch();
    /// Moves the camera to `target`, or as near as keeps the cards, chests and shop's sign clear of the counters.
    void centreOn(const Object& target);
    Vec2 clearView(Vec2 wanted) const;
    /// The parts of the view that the interface covers, around the camera's position.
    std::vector<Rect> countersOnMap() const;
    /// What the player taps on the map: cards, chests with their gates, and the shop's sign.
    std::vector<Rect> mapButtons() const;
    /// "Put the camera within its bounds", by sliding it by `rez`.
    Routine PostaviKameruUGranice(Vec3 rez);

    // KameraMovementTaps.cpp
    void tap(const std::string& name);
    void goBack();
    void leaveForAllMaps();
    Object& popup(Modal code) const;
    void open(Modal code);
    void close(Modal code);
    void endOnlineAction(Modal next);
    void tapLevel(std::string_view name);
    void chooseLevel();
    void playLevel();
    void cancelMission();
    /// "Clear the missions".
    void ocistiMisije();
    void getFriendsScoresOnLevel(int level);
    Routine closeDoorAndPlay();

    // KameraMovementWalk.cpp
    void startWalk();
    void stopWalk();
    void stand();
    /// "The little monkey's movement".
    Routine KretanjeMajmunceta();
    /// At most `frames` of the way to `target`.
    Routine walkTo(Vec3 target, float speed, int frames = -1);
    Routine walkAlongPath(float speed);
    Routine enterChest(float speed);
    Routine arriveAtLevel();
    static bool heroInChest();

    // KameraMovementChests.cpp
    void showChests();
    void tapChest(const std::string& name);
    /// Selects the chest `StagesParser::bonusName`, and says whether the player has come that far.
    bool aimAtChest();
    void buyGate();
    void walkIntoChest();
    void openWonChest();
    /// "Set the reward": chooses what a chest holds and fills the popup.
    void PodesiReward(int chestNumber);
    void showRewards();
    /// "Call the reward popup".
    void PozoviRewardPopup();
    /// "Grant the rewards", if any are due.
    void DodeliNagrade();
    void collectRewards();
    void blockTaps(bool blocked);
    void onApplicationQuit() override { DodeliNagrade(); }

    // KameraMovementTelevisions.cpp
    void hideWatchedTelevisions();
    void tapTelevision(const std::string& name);
    void offerVideo();
    void leaveTelevision();
    void watchVideo();
    void countUpInShop(int coins);

    // KameraMovementShop.cpp
    bool tapInShop(const std::string& name);
    /// Opens the card shop, and shows the totals again once it has closed.
    Routine visitCardShop(Routine opening);
    void openShop(int tab);
    void closeShop();
    void leaveShop();
    void tapShopHouse();
    Routine runShopTutorial();
    /// "Move the arrow to the item".
    void prebaciStrelicuNaItem();
    void endShopTutorial();
    /// "Examine the items": picks the fourth chest's wardrobe item, and says whether there is one left.
    bool IspitajItem();
    void showItem(Object& slot) const;
    /// "Give him the item".
    void DajMuItem();

    Ref<Object> _GUI;  // NOLINT(bugprone-reserved-identifier): the name the map's scenes and docs use
    /// The map's corners: "bottom left", "bottom right" and "top right".
    Ref<Object> doleLevo, doleDesno, goreDesno;
    /// Two fingers are down, or the view has yet to be corrected after them.
    bool zoom = false;

    /// "Monkey's holder", which moves over the map, and the "monkey" in it, who turns.
    Ref<Object> holderMajmun, majmun;
    /// What the view opens on: the current level's card, or the hero back in a chest.
    Ref<Object> firstView_;
    Ref<Animator> animator;
    /// "Points in between": the parent of the waypoints, which are in walking order.
    Ref<Object> izmedjneTacke;
    int angleIndex = 0;
    /// The number of the card last tapped.
    int levelName = 0;

    /// "Bonus levels": the chests, by number.
    std::vector<Ref<Object>> BonusNivoi;
    /// The "current chest", which the hero walks to, and the "chest at the start", which he has to leave first.
    Ref<Object> trenutniKovceg, kovcegNaPocetku;
    /// "Moving to a chest".
    bool kretanjeDoKovcega = false;
    /// "Last unlocked level, for the bonus check".
    int zadnjiOtkljucanNivo_proveraZaBonus = 0;
    /// The world and the chest in which the saved map position lies.
    static inline int worldOfSavedPosition = 0;
    static inline std::string chestOfSavedPosition;
    /// Shown or about to be, and not yet granted.
    std::vector<Reward> rewards_;
    /// "The fourth chest's reward": a wardrobe tab, and the "index of the reward" in it.
    Wardrobe::Category cetvrtiKovcegNagrada = Wardrobe::Hats;
    int indexNagradeZaCetvrtiKovceg = Wardrobe::none;

    /// "Televisions", by number, and the "current" one's.
    std::vector<Ref<Object>> Televizori;
    int trenutniTelevizor = 0;
    /// "Television on the map": the walk ends at one. "Chose" it: the player tapped it. "Ride over": pass them all.
    bool televizorNaMapi = false, televizorIzabrao = false, prejasiTelevizor = false;

    Prefab TutorialShopPrefab;
    Ref<Object> TutorialShop;
};
