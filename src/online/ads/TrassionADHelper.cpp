/*
 * Serves Trassion ads over the device bridge with two shared builders: preload sends a load
 * request with its callback, and display makes the callback for showing a banner, an interstitial
 * or a reward video. InitHelper connects and then loads both full-screen kinds. A loaded reward
 * video sets rewardLoaded, which the readiness query returns.
 */
#include "online/ads/TrassionADHelper.h"

#include <fmt/core.h>

#include "engine/core/Log.h"

void TrassionADHelper::InitHelper(const std::string& appid, const std::string& banner, const std::string& reward,
                                  const std::string& inter, bool testing, bool debugging) {
    IAdHelper::InitHelper(appid, banner, reward, inter, testing, debugging);
    // The interstitial's id comes before the reward video's.
    connect("com.pavk.trassion.TrassionADUtils", {appId, bannerId, interId, rewardId, debug});
    preload("RequestPreloadInter", "TrassionADInterLoadCallback", "插屏广告", false);
    preload("RequestPreloadReward", "TrassionADRewardLoadCallback", "视频广告", true);
    toast("初始化传音sdk");
    logDebug("初始话传音sdk");
}

// callback is a class name without its package, and what names the kind of ad in the toasts. The
// handlers keep what as a bare pointer, so pass text that lives as long as they do, such as a
// literal.
void TrassionADHelper::preload(const char* method, const char* callback, const char* what, bool reward) {
    call(method, {proxy(fmt::format("com.pavk.trassion.callback.{}", callback),
                        {{"onAdLoaded", on([this, what, reward] {
                              // The interstitial shares this handler and passes false, so it
                              // leaves the flag alone.
                              if (reward) rewardLoaded = true;
                              toast(fmt::format("{}加载成功", what));
                          })},
                         {"onAdFailedToLoad",
                          onCode([this, what](int code) { toast(fmt::format("{}加载失败:{}", what, code)); })}})});
}

// Here what is copied into the handlers, so a temporary will do. With "banner" and code 3 the
// failure toast reads "banner显示失败:3".
BridgeAdHelper::Proxy TrassionADHelper::display(const std::string& what, const RewardReport& report) {
    Handlers handlers{
        {"failure", onCode([this, what](int code) { toast(fmt::format("{}显示失败:{}", what, code)); })},
        {"successful", on([this, what] { toast(what == "reward" ? "rewar显示成功" : what + "显示成功"); })}};
    // A banner or an interstitial passes no report, so its proxy gets no userEarnedReward handler.
    if (report)
        handlers["userEarnedReward"] = on([this, report] {
            report(true);
            toast("获得奖励");
        });
    return proxy("com.pavk.trassion.callback.TrassionADDisplayCallback", std::move(handlers));
}

void TrassionADHelper::requestShowBannerAd(SubScenePortal, BannerAdPosition position, int margin) {
    // The unit id went to connect, so only the position's number, the margin and the callback are
    // sent.
    call("RequestShowBanner", {static_cast<int>(position), margin, display("banner")});
}

void TrassionADHelper::requestHideBanner() {
    toast("因此banner广告");
    call("RequestHideBanner");
}

void TrassionADHelper::requestShowInterAd(SubScenePortal) { call("RequestShowInter", {display("inter")}); }

void TrassionADHelper::requestShowRewardAd(SubScenePortal, std::function<void(bool)> callback) {
    // The report is a temporary, but the handler made in display holds its own copy, so it can
    // still answer when the reward comes.
    call("RequestShowReward", {display("reward", RewardReport(std::move(callback)))});
}
