/*
 * Drives Tencent ads over the device bridge: each request is a named call, and the answers come
 * back through callback proxies. InitHelper connects and then preloads both full-screen kinds. The
 * reward methods work together through rewardLoaded: a finished load sets it, a show request
 * clears it, and closing the video starts the next load.
 */
#include "online/ads/TencentADHelper.h"

#include <fmt/core.h>

#include "engine/core/Log.h"

namespace {

constexpr const char* loadCallback = "com.pavk.tencent.callback.TencentADLoadCallback";

}  // namespace

void TencentADHelper::InitHelper(const std::string& appid, const std::string& banner, const std::string& reward,
                                 const std::string& inter, bool testing, bool debugging) {
    IAdHelper::InitHelper(appid, banner, reward, inter, testing, debugging);
    // The interstitial's id comes before the reward video's.
    connect("com.pavk.tencent.TencentADUtils", {appId, bannerId, interId, rewardId, debug});
    preloadInter();
    preloadReward();
    toast("初始化腾讯sdk");
    logDebug("初始话腾讯sdk");
}

void TencentADHelper::preloadInter() {
    // The unit ids went to connect, so a load carries only its callback. A failure is shown as a
    // toast and not retried here.
    call("RequestPreloadInter",
         {proxy(loadCallback,
                {{"onLoaded", on([this] { toast("插屏广告加载成功"); })},
                 {"onLoadError", onCode([this](int code) { toast(fmt::format("插屏广告加载失败:{}", code)); })}})});
}

void TencentADHelper::preloadReward() {
    call("RequestPreloadReward",
         {proxy(loadCallback,
                {{"onLoaded", on([this] {
                      // Stays true until the next show request; a failed load leaves it as it was.
                      rewardLoaded = true;
                      toast("视频广告加载成功");
                  })},
                 {"onLoadError", onCode([this](int code) { toast(fmt::format("视频广告加载失败:{}", code)); })}})});
}

void TencentADHelper::requestShowBannerAd(SubScenePortal, BannerAdPosition position, int margin) {
    call("RequestShowBanner", {static_cast<int>(position), margin});
}

void TencentADHelper::requestHideBanner() {
    toast("banner广告");
    call("RequestHideBanner");
}

bool TencentADHelper::isRewardAdReady(SubScenePortal, SummaryScenePortal) {
    if (rewardLoaded) return true;
    // A query with nothing loaded also starts a load. The second read is true only if onLoaded has
    // already run by then.
    preloadReward();
    return rewardLoaded;
}

void TencentADHelper::requestShowRewardAd(SubScenePortal, std::function<void(bool)> callback) {
    // Cleared before the call, so the flag speaks for the next video and not for the one about to
    // play.
    rewardLoaded = false;
    const RewardReport report(std::move(callback));
    call("RequestShowReward",
         {proxy("com.pavk.tencent.callback.TencentRewardShowCallback",
                {{"onAdShow", on([this] { toast("reward显示"); })}, {"onAdClose", onFlag([this, report](bool rewarded) {
                                                                         // The closing event brings the result with it, so a
                                                                         // video closed without a reward reports false. The
                                                                         // next load is requested before the report.
                                                                         toast("reward关闭");
                                                                         preloadReward();
                                                                         report(rewarded);
                                                                     })}})});
}
