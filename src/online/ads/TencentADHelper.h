#pragma once

#include "online/ads/IAdHelper.h"

/// Tencent: its device side takes every unit id at the start, and reports a video's reward, or none, when it closes.
class TencentADHelper : public BridgeAdHelper {
public:
    void InitHelper(const std::string& appid, const std::string& bannerId, const std::string& rewardId,
                    const std::string& interId, bool test, bool debug) override;
    void requestShowBannerAd(SubScenePortal, BannerAdPosition position, int margin) override;
    void requestHideBanner() override;
    void requestShowInterAd(SubScenePortal) override { call("RequestShowInter"); }
    void requestShowRewardAd(SubScenePortal placement, std::function<void(bool)> callback) override;
    bool isRewardAdReady(SubScenePortal placement, SummaryScenePortal group) override;
    void showRewardedBadgeView(SummaryScenePortal, SubScenePortal) override {}

private:
    void preloadInter();
    void preloadReward();

    std::atomic<bool> rewardLoaded = false;
};
