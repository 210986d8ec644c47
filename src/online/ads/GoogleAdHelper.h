#pragma once

#include <mutex>
#include <optional>

#include "online/ads/IAdHelper.h"
#include "platform/AdSdks.h"

/// Google's plugin runs in the game's process: the adapter keeps one interstitial and one reward video loading or
/// ready, and loads them again after each use.
class GoogleAdHelper : public IAdHelper {
public:
    void InitHelper(const std::string& appid, const std::string& bannerId, const std::string& rewardId,
                    const std::string& interId, bool test, bool debug) override;
    void requestShowBannerAd(SubScenePortal, BannerAdPosition position, int margin) override;
    void requestHideBanner() override;
    void requestShowInterAd(SubScenePortal) override;
    void requestShowRewardAd(SubScenePortal placement, std::function<void(bool)> callback) override;
    bool isRewardAdReady(SubScenePortal, SummaryScenePortal) override;
    void showRewardedBadgeView(SummaryScenePortal, SubScenePortal) override {}

    bool isInterstitialAdReady() const { return interstitial && interstitial->isLoaded(); }
    void onInterstitialLoaded() { interstitialLoaded = true; }

    /// The pause before a failed reward video is loaded again doubles with each failure in a row, up to this.
    static constexpr float firstRetrySeconds = 1, longestRetrySeconds = 64;

private:
    void PreloadRewardAd();
    void PreloadInterstitial();
    /// The plugin's events come on its own thread; what they start runs on the game thread, while the adapter is there.
    void onGameThread(std::function<void()> action) const;
    /// A handler for one of the plugin's events, which does nothing once the adapter has gone.
    template <class... Args>
    std::function<void(Args...)> handler(void (GoogleAdHelper::*method)(Args...));

    // The reward video's events.
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(int code);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(int code);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();
    // The interstitial's events.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(int code);
    void HandleOnAdOpened() {}
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication() {}

    std::optional<platform::plugin::BannerView> bannerView;
    std::optional<platform::plugin::RewardedAd> rewardedAd;
    std::optional<platform::plugin::InterstitialAd> interstitial;
    std::atomic<bool> interstitialLoaded = false, isRewardAdLoaded = false;
    std::atomic<int> failedRewardLoads = 0;
    std::mutex rewardMutex;
    RewardReport Rewardcallback;
};
