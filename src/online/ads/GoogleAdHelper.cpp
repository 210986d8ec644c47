#include "online/ads/GoogleAdHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "online/ads/EventManager.h"

using platform::plugin::BannerView;

void GoogleAdHelper::InitHelper(const std::string& appid, const std::string& banner, const std::string& reward,
                                const std::string& inter, bool testing, bool debugging) {
    IAdHelper::InitHelper(appid, banner, reward, inter, testing, debugging);
    platform::plugin::initialize([this] {
        onGameThread([this] {
            PreloadInterstitial();
            PreloadRewardAd();
        });
    });
}

void GoogleAdHelper::onGameThread(std::function<void()> action) {
    adSdk::EventManager::QueueRunMainThread(std::move(action));
}

void GoogleAdHelper::PreloadRewardAd() {
    rewardedAd.emplace(rewardId, platform::plugin::RewardedAdEvents{
                                     .loaded =
                                         [this] {
                                             failedRewardLoads = 0;
                                             isRewardAdLoaded = true;
                                         },
                                     .failedToLoad = [this](int) { HandleRewardedAdFailedToLoad(); },
                                     .opening = [] { logDebug("HandleRewardedAdOpening event received"); },
                                     .failedToShow = [this](int) { onGameThread([this] { PreloadRewardAd(); }); },
                                     .earnedReward = [this] { HandleUserEarnedReward(); },
                                     .closed = [this] { onGameThread([this] { PreloadRewardAd(); }); },
                                 });
    isRewardAdLoaded = false;
    rewardedAd->load();
}

void GoogleAdHelper::HandleRewardedAdFailedToLoad() {
    // Not at once: a network with nothing to give would be asked without end.
    const int failures = ++failedRewardLoads;
    const float pause = std::min(longestRetrySeconds, firstRetrySeconds * std::exp2(static_cast<float>(failures - 1)));
    adSdk::EventManager::QueueRunMainThread([this] { PreloadRewardAd(); }, pause);
}

void GoogleAdHelper::HandleUserEarnedReward() {
    const std::lock_guard lock(rewardMutex);
    if (Rewardcallback) Rewardcallback(true);
}

void GoogleAdHelper::PreloadInterstitial() {
    if (interstitial) interstitial->destroy();
    interstitial.emplace(interId, platform::plugin::InterstitialEvents{
                                      .loaded = [this] { interstitialLoaded = true; },
                                      .failedToLoad = [this](int) { interstitialLoaded = false; },
                                      .opened = {},
                                      .closed = [this] { onGameThread([this] { PreloadInterstitial(); }); },
                                      .leavingApplication = {},
                                  });
    interstitial->load();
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
    if (interstitial && interstitial->isLoaded())
        interstitial->show();
    else
        PreloadInterstitial();
}

bool GoogleAdHelper::isRewardAdReady(SubScenePortal, SummaryScenePortal) {
    if (rewardedAd) return rewardedAd->isLoaded();
    PreloadRewardAd();
    return false;
}

void GoogleAdHelper::requestShowRewardAd(SubScenePortal, std::function<void(bool)> callback) {
    if (!rewardedAd) return;
    if (!rewardedAd->isLoaded()) return PreloadRewardAd();
    {
        const std::lock_guard lock(rewardMutex);
        Rewardcallback = RewardReport(std::move(callback));
    }
    isRewardAdLoaded = false;
    rewardedAd->show();
}
