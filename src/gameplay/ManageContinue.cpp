// After a death: the offer to continue, and the videos that pay for it.

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/input/BoxCollider.h"
#include "engine/text/TextMesh.h"
#include "gameplay/Manage.h"
#include "gameplay/MonkeyController2D.h"
#include "online/ads/AdManager.h"
#include "progress/Progress.h"
#include "ui/CheckInternetConnection.h"
#include "ui/Labels.h"
#include "ui/PlaySounds.h"
#include "ui/Popup.h"

namespace {

// Stops the run clock after a death and offers to go on for a banana. revive() takes the banana
// and sends the hero back, buyBanana() trades coins for one, and a player short of coins is led to
// a video that pays some. Declining, by button or back key, ends in the failure screen. While the
// offer is up makniPopup holds KeepPlaying, and both ways out set it back to None.
constexpr int bananasPerContinue = 1;
constexpr const char* holder = "Keep Playing HOLDER";
constexpr const char* heldCoins = "CoinsHolder/Coins/Coins Number";

void showBananas(const Object& panel) { setNumber(panel.at("Bananas/Banana Number"), StagesParser::currentBananas); }

}  // namespace

void Manage::ShowKeepPlayingScreen() {
    if (ended) return;
    // The time spent deciding must not count towards the quick win, nor bring the next raise of
    // speed or difficulty closer. revive() starts the clock again.
    measureTime = false;
    takeCardsAway();
    showPurse();
    showBananas(*keepPlayingPanel);
    setNumber(keepPlayingPanel->at("Text/Banana Number"), bananasPerContinue);
    setNumber(keepPlayingPanel->at("Text/BananaCost"), StagesParser::bananaCost);
    setLabel(*keepPlayingPanel, "ShopFCWatchVideo/Text", fmt::format("+{}", StagesParser::watchVideoReward), Fit::Off);
    openPopup(at(holder));
    makniPopup = Modal::KeepPlaying;
}

void Manage::revive() {
    // With no banana to pay the offer stays up, and with it the stopped clock and the back key that declines.
    if (!Progress::payBananas(bananasPerContinue)) return keepPlayingPanel->get<Animation>("Bananas").play();
    pauseButton->get<BoxCollider>().setEnabled(true);
    measureTime = true;
    makniPopup = Modal::None;

    playSound(PlaySounds::Play_Button_OpenLevel);
    closePopup(at(holder));
    showBananas(*keepPlayingPanel);
    playerController->SetInvincible();
    // The same label is ended and started again, so the continued run is reported as a new attempt
    // at the same level.
    const std::string label = fmt::format("{}_{}", Scenes::name(), StagesParser::currentLevel);
    adSdk::AdManager::Instance()->levelEnd(label);
    adSdk::AdManager::Instance()->levelStart(label);
}

// showFailedScreen() does nothing if the run has already ended or is being left, but the offer
// closes in either case.
void Manage::decline() {
    showFailedScreen();
    closePopup(at(holder));
    makniPopup = Modal::None;
}

void Manage::buyBanana() {
    // The purse must hold more than the price: at a cost of 100, a player with 100 coins is turned
    // to the video, and one with 101 keeps 1.
    if (StagesParser::currentMoney <= StagesParser::bananaCost) {
        keepPlayingPanel->get<Animation>("CoinsHolder/Coins").play();
        return offerVideo(true);
    }
    playSound(PlaySounds::Play_CollectBanana);
    Progress::addCoins(-StagesParser::bananaCost);
    Progress::addBananas(1);
    Progress::markChanged();
    showBananas(*keepPlayingPanel);
    start(StagesParser::moneyCounter(-StagesParser::bananaCost, keepPlayingPanel->get<TextMesh>(heldCoins)));
}

// The video offer and the revive button share one place, so showing the one hides the other.
// Declining the video or having watched it brings the button back.
void Manage::offerVideo(bool offered) {
    keepPlayingPanel->at("WatchVideo").setActive(offered);
    for (const char* part : {"Button Play_Revive", "Circle Button BG"}) keepPlayingPanel->at(part).setActive(!offered);
}

void Manage::watchVideoForCoins() {
    adSdk::AdManager::showVideoForCoins(SubScenePortal::FreeMoneyReward, *this, [this](int coins) {
        start(StagesParser::moneyCounter(coins, keepPlayingPanel->get<TextMesh>(heldCoins)));
        offerVideo(false);
    });
}

void Manage::checkConnectionForWatchVideo() {
    // Tells the back key that a connection popup may lie over the video offer; onBackKey() then
    // closes that one first and returns to WatchVideo.
    makniPopup = Modal::WatchVideoCheck;
    whenOnline(*this, [this] { closePopup(at("WATCH VIDEO HOLDER")); });
}

void Manage::WatchVideoCallback() {
    Progress::addCoins(watchVideoReward);
    Progress::markChanged();
    start(StagesParser::moneyCounter(watchVideoReward, watchVideoPanel->get<TextMesh>("Coins/Coins Number")));
}
