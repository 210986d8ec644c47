#pragma once

#include "online/ads/IAdHelper.h"
#include "platform/AdSdks.h"

namespace adSdk {

/// SHAREit: its SDK is told the placement and screen group by name, decides itself whether an ad is ready, and hears
/// of every banner shown and every full-screen ad closed as an event named after the placement.
class ShareItADHelper : public IAdHelper {
public:
    void InitHelper(const std::string& appid, const std::string& bannerId, const std::string& rewardId,
                    const std::string& interId, bool test, bool debug) override;
    void requestShowBannerAd(SubScenePortal placement, BannerAdPosition position, int margin) override;
    void requestHideBanner() override { shareitSDK->hiddenBannerAd(); }
    void requestShowInterAd(SubScenePortal placement) override;
    void requestShowRewardAd(SubScenePortal placement, std::function<void(bool)> callback) override;
    bool isRewardAdReady(SubScenePortal placement, SummaryScenePortal group) override;
    void showRewardedBadgeView(SummaryScenePortal group, SubScenePortal placement) override;
    void levelStart(const std::string& level) override { shareitSDK->gameLevelStart(level); }
    void levelEnd(const std::string& level) override { shareitSDK->gameLevelEnd(level); }

private:
    void preLoadReward() { shareitSDK->loadRewardedAd(rewardId); }
    void preLoadInterstaital() { shareitSDK->loadInterstitialAd(interId); }
    void preloadBanner() { shareitSDK->preloadBannerAd(bannerId); }
    /// Writes a line for each of the SDK's reports, with "Interstitial" or "Rewarded" in front.
    static platform::shareit::ShowListener logged(const std::string& kind);

    platform::shareit::Sdk* shareitSDK = &platform::shareit::sdk();
    std::atomic<bool> rewardAdLoaded = false;
};

}  // namespace adSdk
