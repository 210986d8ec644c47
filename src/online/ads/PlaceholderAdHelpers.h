#pragma once

#include "online/ads/IAdHelper.h"

/// A network whose requests are not built: each fails, so nobody takes it for one that has no ads to give.
class PlaceholderAdHelper : public IAdHelper {
public:
    void requestShowBannerAd(SubScenePortal, BannerAdPosition, int) override { fail(); }
    void requestHideBanner() override { fail(); }
    void requestShowInterAd(SubScenePortal) override { fail(); }
    void requestShowRewardAd(SubScenePortal, std::function<void(bool)>) override { fail(); }
    bool isRewardAdReady(SubScenePortal, SummaryScenePortal) override { fail(); }
    void showRewardedBadgeView(SummaryScenePortal, SubScenePortal) override { fail(); }
    bool works() const override { return false; }

private:
    [[noreturn]] void fail() const;
};

class PelmoADHelper : public PlaceholderAdHelper {};
class FacebookADHelper : public PlaceholderAdHelper {};
