#pragma once

#include "online/ads/IAdHelper.h"

namespace adSdk {

/// Huawei: test unit ids in test mode, and failed loads and banners tried again, five times in a row at most.
class HuaweiADHelper : public BridgeAdHelper {
public:
    void InitHelper(const std::string& appid, const std::string& bannerId, const std::string& rewardId,
                    const std::string& interId, bool test, bool debug) override;
    void requestShowBannerAd(SubScenePortal placement, BannerAdPosition position, int margin) override;
    /// The banner goes, so that it covers nothing once the screen that asked for it has gone.
    void requestHideBanner() override { call("RequestHideBanner"); }
    void requestShowInterAd(SubScenePortal) override { call("RequestShowInter"); }
    void requestShowRewardAd(SubScenePortal placement, std::function<void(bool)> callback) override;
    bool isRewardAdReady(SubScenePortal, SummaryScenePortal) override { return rewardReady; }
    void showRewardedBadgeView(SummaryScenePortal, SubScenePortal) override {}
    bool isInterReady() override { return interReady; }

    static constexpr int MAX_TRY_COUNT = 5;
    std::string testBannerId = "testw6vs28auh3", testRewardId = "testx9dtjwj8hp", testInterId = "testb4znbuh3n2";

private:
    /// The handlers of Huawei's ad callback, in its order; an empty one is absent.
    struct AdCallback {
        Handler onAdClosed{}, onAdLeave{}, onAdOpened{}, onAdClicked{}, onAdImpression{}, onAdLoaded{}, onAdFailed{};
    };
    static Proxy adCallback(AdCallback handlers);

    bool toastsOn() const override { return testMode; }
    void preloadInter();
    void preloadReward();

    std::atomic<bool> rewardReady = false, interReady = false;
    std::atomic<int> rewardCount = MAX_TRY_COUNT, interCount = MAX_TRY_COUNT, bannerCount = MAX_TRY_COUNT;
    bool testMode = false;
};

}  // namespace adSdk
