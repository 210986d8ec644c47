/*
 * Runs Google's ads through the plugin, keeping an interstitial and a reward video loaded ahead of
 * use. Plugin events arrive on the plugin's thread, pass through the lifeline and, where they must
 * replace an ad object, hop to the game thread through the EventManager queue. The ad objects are
 * therefore rebuilt only there, while the flags, the failure count and the reward report are
 * atomic or locked because both threads touch them. Initialisation has to finish before the first
 * preloads start.
 */
#include "online/ads/GoogleAdHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "online/ads/EventManager.h"

using platform::plugin::BannerView;

void GoogleAdHelper::InitHelper(const std::string& appid, const std::string& banner, const std::string& reward,
                                const std::string& inter, bool testing, bool debugging) {
    IAdHelper::InitHelper(appid, banner, reward, inter, testing, debugging);
    // Guarded twice: once for the plugin's answer, and again in onGameThread, because the adapter
    // may go between queueing and the next frame.
    platform::plugin::initialize(life.guard([this] {
        onGameThread([this] {
            PreloadInterstitial();
            PreloadRewardAd();
        });
    }));
}

void GoogleAdHelper::onGameThread(std::function<void()> action) const {
    adSdk::EventManager::QueueRunMainThread(life.guard(std::move(action)));
}

template <class... Args>
std::function<void(Args...)> GoogleAdHelper::handler(void (GoogleAdHelper::*method)(Args...)) {
    // The method runs with the lifeline's lock held, on the thread that raised the event, so
    // handlers should stay short and queue heavier work.
    return life.guard<Args...>([this, method](Args... args) { (this->*method)(args...); });
}

void GoogleAdHelper::PreloadRewardAd() {
    // Replaces the ad object, which destroys the one before. That is why the closed and
    // failed-to-show handlers queue this call instead of making it inside an event of the object
    // being replaced.
    rewardedAd.emplace(rewardId, platform::plugin::RewardedAdEvents{
                                     .loaded = handler(&GoogleAdHelper::HandleRewardedAdLoaded),
                                     .failedToLoad = handler(&GoogleAdHelper::HandleRewardedAdFailedToLoad),
                                     .opening = handler(&GoogleAdHelper::HandleRewardedAdOpening),
                                     .failedToShow = handler(&GoogleAdHelper::HandleRewardedAdFailedToShow),
                                     .earnedReward = handler(&GoogleAdHelper::HandleUserEarnedReward),
                                     .closed = handler(&GoogleAdHelper::HandleRewardedAdClosed),
                                 });
    isRewardAdLoaded = false;
    rewardedAd->load();
}

void GoogleAdHelper::HandleRewardedAdLoaded() {
    // A success ends the row of failures, so the next failure waits only the first pause again.
    failedRewardLoads = 0;
    isRewardAdLoaded = true;
}

void GoogleAdHelper::HandleRewardedAdFailedToLoad(int) {
    // Not at once: a network with nothing to give would be asked without end.
    const int failures = ++failedRewardLoads;
    // Failures in a row wait 1, 2, 4, 8 seconds and so on; the seventh reaches 2^6 = 64, and later
    // ones stay there.
    const float pause = std::min(longestRetrySeconds, firstRetrySeconds * std::exp2(static_cast<float>(failures - 1)));
    // Uses the delayed queue directly, so the guard that onGameThread would add is applied here.
    adSdk::EventManager::QueueRunMainThread(life.guard([this] { PreloadRewardAd(); }), pause);
}

void GoogleAdHelper::HandleRewardedAdOpening() { logDebug("HandleRewardedAdOpening event received"); }

void GoogleAdHelper::HandleRewardedAdFailedToShow(int) {
    onGameThread([this] { PreloadRewardAd(); });
}

void GoogleAdHelper::HandleUserEarnedReward() {
    // The lock keeps the report from being replaced by requestShowRewardAd while it is read here.
    // It is held briefly, as the report only queues the caller's callback.
    const std::lock_guard lock(rewardMutex);
    if (Rewardcallback) Rewardcallback(true);
}

void GoogleAdHelper::HandleRewardedAdClosed() {
    onGameThread([this] { PreloadRewardAd(); });
}

void GoogleAdHelper::PreloadInterstitial() {
    // The old interstitial is released through the plugin before its wrapper is replaced.
    if (interstitial) interstitial->destroy();
    interstitial.emplace(interId, platform::plugin::InterstitialEvents{
                                      .loaded = handler(&GoogleAdHelper::HandleOnAdLoaded),
                                      .failedToLoad = handler(&GoogleAdHelper::HandleOnAdFailedToLoad),
                                      .opened = handler(&GoogleAdHelper::HandleOnAdOpened),
                                      .closed = handler(&GoogleAdHelper::HandleOnAdClosed),
                                      .leavingApplication = handler(&GoogleAdHelper::HandleOnAdLeavingApplication),
                                  });
    interstitial->load();
}

void GoogleAdHelper::HandleOnAdLoaded() { interstitialLoaded = true; }
// No timed retry here, unlike the reward video: the next requestShowInterAd finds nothing loaded
// and starts a new load.
void GoogleAdHelper::HandleOnAdFailedToLoad(int) { interstitialLoaded = false; }

void GoogleAdHelper::HandleOnAdClosed() {
    onGameThread([this] { PreloadInterstitial(); });
}

void GoogleAdHelper::requestShowBannerAd(SubScenePortal, BannerAdPosition position, int) {
    // The banner before would otherwise stay up, and no hide could reach it.
    if (bannerView) bannerView->destroy();
    bannerView.emplace(bannerId,
                       position == BannerAdPosition::Top ? BannerView::Position::Top : BannerView::Position::Bottom);
    bannerView->load();
}

void GoogleAdHelper::requestHideBanner() {
    if (bannerView) bannerView->destroy();
}

void GoogleAdHelper::requestShowInterAd(SubScenePortal) {
    // Without a loaded interstitial this request shows nothing and only starts a load for a later
    // one.
    if (interstitial && interstitial->isLoaded())
        interstitial->show();
    else
        PreloadInterstitial();
}

bool GoogleAdHelper::isRewardAdReady(SubScenePortal, SummaryScenePortal) {
    // Asks the plugin's object itself. Before the first preload there is none, so the question
    // starts a load and answers no.
    if (rewardedAd) return rewardedAd->isLoaded();
    PreloadRewardAd();
    return false;
}

void GoogleAdHelper::requestShowRewardAd(SubScenePortal, std::function<void(bool)> callback) {
    if (!rewardedAd) return;
    // Nothing is shown and the callback is dropped unheard; the call only starts a fresh load.
    if (!rewardedAd->isLoaded()) return PreloadRewardAd();
    {
        // The report must be in place before show, since the reward event can come on the plugin's
        // thread at once.
        const std::lock_guard lock(rewardMutex);
        Rewardcallback = RewardReport(std::move(callback));
    }
    isRewardAdLoaded = false;
    rewardedAd->show();
}
