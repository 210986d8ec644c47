/*
 * Drives Huawei's ads through a Java object reached over the bridge, which answers through
 * callback proxies. Interstitials and reward videos are loaded ahead: a load sets a ready flag,
 * and closing the ad starts the next load. Each ad kind has its own counter of tries, refilled by
 * a successful load and lowered by a failed one, so a network that keeps failing is not asked
 * forever. The callbacks are wrapped by the base class and fall silent once the adapter has gone.
 */
#include "online/ads/HuaweiADHelper.h"

#include <fmt/core.h>

namespace adSdk {

void HuaweiADHelper::InitHelper(const std::string& appid, const std::string& banner, const std::string& reward,
                                const std::string& inter, bool testing, bool debugging) {
    // The application id is only kept: the device's side is not given one.
    if (testing)
        IAdHelper::InitHelper(appid, testBannerId, testRewardId, testInterId, testing, debugging);
    else
        IAdHelper::InitHelper(appid, banner, reward, inter, testing, debugging);
    // toastsOn reads this, so the toasts here follow the test switch and not the debug one.
    testMode = testing;
    // Filled before the first loads, whose failures count down from here.
    rewardCount = interCount = bannerCount = MAX_TRY_COUNT;
    // Has to come before the preloads: until the network's object is there, call does nothing.
    connect("com.pavk.huaweiglue.HuaweiADUtils");
    preloadInter();
    preloadReward();
}

// Callers name only the events they care about, and the others stay empty functions. The keys must
// match the method names of the Java interface, because the device's side finds the handlers by
// them.
BridgeAdHelper::Proxy HuaweiADHelper::adCallback(AdCallback handlers) {
    return proxy("com.pavk.huaweiglue.callback.HuaweiADCallback",
                 {{"onAdClosed", std::move(handlers.onAdClosed)},
                  {"onAdLeave", std::move(handlers.onAdLeave)},
                  {"onAdOpened", std::move(handlers.onAdOpened)},
                  {"onAdClicked", std::move(handlers.onAdClicked)},
                  {"onAdImpression", std::move(handlers.onAdImpression)},
                  {"onAdLoaded", std::move(handlers.onAdLoaded)},
                  {"onAdFailed", std::move(handlers.onAdFailed)}});
}

void HuaweiADHelper::preloadInter() {
    call("RequestPreloadInter", {interId, adCallback({.onAdClosed = on([this] {
                                                          // The shown interstitial is used up, so the flag
                                                          // drops before the next load is asked for; only that
                                                          // load's success raises it again.
                                                          interReady = false;
                                                          preloadInter();
                                                      }),
                                                      .onAdLoaded = on([this] {
                                                          interReady = true;
                                                          interCount = MAX_TRY_COUNT;
                                                      }),
                                                      .onAdFailed = onCode([this](int code) {
                                                          interReady = false;
                                                          // With five tries, failures one to four bring the
                                                          // counter to 4, 3, 2 and 1 and load again; the fifth
                                                          // brings it to 0 and stops. The retry is made from
                                                          // inside the callback, with the lifeline's lock
                                                          // held, which works because that lock is recursive.
                                                          if (--interCount > 0) preloadInter();
                                                          toast(fmt::format("插屏广告加载失败:{}", code));
                                                      })})});
}

void HuaweiADHelper::preloadReward() {
    call("RequestPreloadReward", {rewardId, proxy("com.pavk.huaweiglue.callback.HuaweiRewardADLoadCallback",
                                                  {{"onRewardedLoaded", on([this] {
                                                        rewardReady = true;
                                                        // Refills the tries, so only failures in a row count
                                                        // towards the limit.
                                                        rewardCount = MAX_TRY_COUNT;
                                                    })},
                                                   {"onRewardAdFailedToLoad", onCode([this](int code) {
                                                        toast(fmt::format("Reward广告加载失败:{}", code));
                                                        rewardReady = false;
                                                        // The same count as for the interstitial: the fifth
                                                        // failure in a row ends the retries.
                                                        if (--rewardCount > 0) preloadReward();
                                                    })}})});
}

void HuaweiADHelper::requestShowBannerAd(SubScenePortal placement, BannerAdPosition position, int margin) {
    const int where = position == BannerAdPosition::Top ? 2 : 1;
    call("RequestShowBanner", {bannerId,
                               adCallback({.onAdLoaded = on([this] { bannerCount = MAX_TRY_COUNT; }),
                                           .onAdFailed = onCode([this, placement, position, margin](int code) {
                                               // A retry repeats the whole request with the same
                                               // placement, position and margin, which is why the
                                               // handler captures them. The counter lives in the
                                               // adapter, so it runs on across separate banner
                                               // requests until one loads.
                                               if (--bannerCount > 0) {
                                                   requestShowBannerAd(placement, position, margin);
                                                   preloadInter();
                                               }
                                               toast(fmt::format("Banner广告失败:{}", code));
                                           })}),
                               where, margin});
}

void HuaweiADHelper::requestShowRewardAd(SubScenePortal, std::function<void(bool)> callback) {
    // The handler below holds a copy that shares its state with this one, so the caller hears once
    // even if the reward is announced again.
    const RewardReport report(std::move(callback));
    call("RequestShowReward", {proxy("com.pavk.huaweiglue.callback.HuaweiRewardADCallback",
                                     {{"onRewardAdClosed", on([this] {
                                           toast("视频广告关闭");
                                           // Loads the next video as soon as this one closes,
                                           // whether or not a reward was earned.
                                           preloadReward();
                                       })},
                                      {"onRewarded", on([report] { report(true); })}})});
}

}  // namespace adSdk
