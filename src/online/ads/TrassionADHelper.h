#pragma once

#include "online/ads/IAdHelper.h"

/// Trassion: loads once at the start, and every request gets a display callback of its own.
class TrassionADHelper : public BridgeAdHelper {
public:
    void InitHelper(const std::string& appid, const std::string& bannerId, const std::string& rewardId,
                    const std::string& interId, bool test, bool debug) override;
    void requestShowBannerAd(SubScenePortal, BannerAdPosition position, int margin) override;
    void requestHideBanner() override;
    void requestShowInterAd(SubScenePortal) override;
    void requestShowRewardAd(SubScenePortal placement, std::function<void(bool)> callback) override;
    bool isRewardAdReady(SubScenePortal, SummaryScenePortal) override { return rewardLoaded; }
    void showRewardedBadgeView(SummaryScenePortal, SubScenePortal) override {}

private:
    void preload(const char* method, const char* callback, const char* what, bool reward);
    /// Toasts how a request went, in the words of `what`; a reward video also reports its reward.
    Proxy display(const std::string& what, const RewardReport& report = {});

    std::atomic<bool> rewardLoaded = false;
};
