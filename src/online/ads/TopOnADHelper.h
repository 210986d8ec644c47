#pragma once

#include "online/ads/IAdHelper.h"

/// TopOn: the one network whose requests are also analytics events, named after the kind of ad.
class TopOnADHelper : public BridgeAdHelper {
public:
    static void describe(Type<TopOnADHelper>& type);

    void InitHelper(const std::string& appid, const std::string& bannerId, const std::string& rewardId,
                    const std::string& interId, bool test, bool debug) override;
    void requestShowBannerAd(SubScenePortal placement, BannerAdPosition position, int margin) override;
    void requestHideBanner() override;
    void requestShowInterAd(SubScenePortal placement) override;
    void requestShowRewardAd(SubScenePortal placement, std::function<void(bool)> callback) override;
    bool isRewardAdReady(SubScenePortal, SummaryScenePortal) override;
    void showRewardedBadgeView(SummaryScenePortal, SubScenePortal) override {}
    void levelStart(const std::string& level) override;
    void levelEnd(const std::string& level) override;

    /// The application's key at the network.
    std::string APPKEY;

private:
    void onDestroy() override;
    void preloadInter();
    void preloadReward();
    /// A toast of a failure, with its code and message.
    Handler toastFailure(std::string text) const;

    std::atomic<bool> rewardLoaded = false;
};
