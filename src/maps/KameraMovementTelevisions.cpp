/*
 * Runs the video offers at the television waypoints of an island map. The hero reaches a
 * television either because the player tapped it or because his walk stopped there;
 * televizorIzabrao tells the two apart and decides whether he walks on once the offer is over.
 * trenutniTelevizor holds the television's number, the last digit of its waypoint's name. Finished
 * televisions are stored per world as numbers joined by #, and their waypoints are switched off.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/text/TextMesh.h"
#include "maps/KameraMovement.h"
#include "online/ads/AdManager.h"
#include "progress/Progress.h"
#include "progress/StoredKeys.h"
#include "shop/ShopManagerFull.h"
#include "ui/CheckInternetConnection.h"
#include "ui/Labels.h"
#include "ui/PlaySounds.h"

namespace {

/// What the older callback pays for a television's video, in every world.
constexpr int televisionCoins = 1000;
constexpr int videoWatched = 1, noVideo = 3;

// Compares whole entries, so the list 2#13 contains television 2 but neither 1 nor 3.
bool isListed(int world, int television) {
    return std::ranges::count(split(store().getString(StoredKeys::watchedVideos(world)), '#'),
                              std::to_string(television)) > 0;
}

}  // namespace

// The waypoints must come in the order of their televisions' numbers, since
// checkConnectionForTelevizor finds television 3 as Televizori.at(2).
void KameraMovement::hideWatchedTelevisions() {
    for (Object* waypoint : izmedjneTacke->children()) {
        if (!contains(waypoint->name(), "tvtv")) continue;
        Televizori.emplace_back(waypoint);
        if (isListed(world(), waypoint->name().back() - '0')) waypoint->setActive(false);
    }
}

void KameraMovement::tapTelevision(const std::string& name) {
    televizorIzabrao = prejasiTelevizor = true;
    const int level = parseInt(split(name, '-').front()).value();
    // Levels in waypoint names count from 1, stages from 0.
    if (StagesParser::SetsInGame[world()].GetStarOnStage(level - 1) < 1 || makniPopup != None) return;
    playSound(PlaySounds::Play_Button_GoBack);
    trenutniTelevizor = name.back() - '0';
    monkeyDestinationLevelIndex = GetWatchVideoIndex(std::to_string(trenutniTelevizor));
    // Makes the walk end in offerVideo instead of at a level.
    televizorNaMapi = true;
    startWalk();
}

void KameraMovement::offerVideo() {
    setLabel(popup(Video), "Coins/Coins Number", std::to_string(StagesParser::currentMoney), Fit::Off);
    open(Video);
}

void KameraMovement::leaveTelevision() {
    playSound(PlaySounds::Play_Button_GoBack);
    close(Video);
    // After a tap the hero stays where he is. If the television interrupted a walk,
    // prejasiTelevizor becomes true and the resumed walk passes the televisions still ahead.
    prejasiTelevizor = !std::exchange(televizorIzabrao, false);
    if (prejasiTelevizor) startWalk();
}

void KameraMovement::watchVideo() {
    adSdk::AdManager::showVideoForCoins(SubScenePortal::MapFreeMoneyReward, *this, [this](int coins) {
        countUpInShop(coins);
        start(StagesParser::moneyCounter(coins, coinCounter()));
        if (makniPopup == Video) leaveTelevision();
    });
}

void KameraMovement::countUpInShop(int coins) {
    start(StagesParser::moneyCounter(coins, ShopManagerFull::ShopObject->coinText()));
}

void KameraMovement::checkConnectionForWatchVideo() {
    whenOnline(*this, [] { CheckInternetConnection::Instance()->NoVideosAvailable_OpenPopup(); });
}

void KameraMovement::checkConnectionForTelevizor() {
    whenOnline(*this, [this] {
        close(Video);
        // An empty list becomes 3, and then 3#5 after television 5. The check keeps a number from
        // being listed twice.
        if (!isListed(world(), trenutniTelevizor)) {
            const std::string key = StoredKeys::watchedVideos(world()), listed = store().getString(key);
            store().setString(key, fmt::format("{}{}{}", listed, listed.empty() ? "" : "#", trenutniTelevizor));
            store().save();
        }
        Televizori.at(trenutniTelevizor - 1)->setActive(false);
        if (!std::exchange(televizorIzabrao, false)) startWalk();
    });
}

void KameraMovement::WatchVideoCallback(int value) {
    if (value == noVideo) CheckInternetConnection::Instance()->NoVideosAvailable_OpenPopup();
    // Values other than these two constants do nothing. The popup open at this moment decides the
    // amount, and with one other than Online nothing is paid.
    if (value != videoWatched) return;
    if (makniPopup == None) {
        Progress::addCoins(televisionCoins);
        Progress::markChanged();
        start(StagesParser::moneyCounter(televisionCoins, coinCounter()));
    } else if (makniPopup == Online) {
        Progress::addCoins(StagesParser::watchVideoReward);
        countUpInShop(StagesParser::watchVideoReward);
    }
}
