/*
 * Runs TopOn ads over the device bridge and records show requests, levels and the session with
 * FlurryUtils. InitHelper connects, preloads both full-screen kinds and opens the session, which
 * onDestroy closes. Ad events return through proxies whose class names callback() builds. Closing
 * either full-screen ad preloads the next one, while the reward answer comes from an event of its
 * own, onReward.
 */
#include "online/ads/TopOnADHelper.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "online/ads/AdManager.h"
#include "online/ads/AdUtils.h"

namespace {

constexpr const char* callbacks = "com.pavk.topon.callback.";

// Puts the package in front of a class name: "TopOnLoadCallback" gives
// "com.pavk.topon.callback.TopOnLoadCallback".
std::string callback(const char* name) { return callbacks + std::string(name); }

}  // namespace

// Nothing here assigns APPKEY. This registers it as a field under that name, and InitHelper hands
// it to connect, so it has to be filled by then.
void TopOnADHelper::describe(Type<TopOnADHelper>& type) { type.field("APPKEY", &TopOnADHelper::APPKEY); }

void TopOnADHelper::InitHelper(const std::string& appid, const std::string& banner, const std::string& reward,
                               const std::string& inter, bool testing, bool debugging) {
    // The base call comes first, because connect below reads the members appId and debug.
    IAdHelper::InitHelper(appid, banner, reward, inter, testing, debugging);
    connect("com.pavk.topon.TopOnADHelper", {appId, APPKEY, debug});
    preloadInter();
    preloadReward();
    adSdk::FlurryUtils::Instance().SessionStart();
    toast("初始化TOP ON sdk");
    logDebug("初始化TOP ON sdk");
}

void TopOnADHelper::onDestroy() {
    // The session began in InitHelper, so an adapter that was never initialised has none to end.
    if (HasInitialized()) adSdk::FlurryUtils::Instance().SessionEnd();
    IAdHelper::onDestroy();
}

// Makes a handler for events that bring a code and a message. It owns its copy of text, since it
// runs after this call has returned. With text "banner显示失败:", code "7" and message "timeout" the
// toast reads "banner显示失败:7,timeout".
BridgeAdHelper::Handler TopOnADHelper::toastFailure(std::string text) const {
    return onCodeText([this, text = std::move(text)](const std::string& code, const std::string& message) {
        toast(fmt::format("{}{},{}", text, code, message));
    });
}

void TopOnADHelper::preloadInter() {
    // Called at the start and again each time an interstitial closes. A failed load is shown as a
    // toast and not retried here.
    call("RequestPreloadInter",
         {interId, proxy(callback("TopOnLoadCallback"), {{"onAdLoaded", on([this] { toast("插屏广告加载成功"); })},
                                                         {"onAdLoadFail", toastFailure("插屏广告加载失败:")}})});
}

void TopOnADHelper::preloadReward() {
    // The unit id goes with the load; requestShowRewardAd later sends the placement's name
    // instead.
    call("RequestPreloadReward",
         {rewardId, proxy(callback("TopOnLoadCallback"), {{"onAdLoaded", on([this] {
                                                               rewardLoaded = true;
                                                               toast("视频广告加载成功");
                                                           })},
                                                          {"onAdLoadFail", toastFailure("视频广告加载失败:")}})});
}

void TopOnADHelper::requestShowBannerAd(SubScenePortal placement, BannerAdPosition position, int margin) {
    // Logged before the bridge call, so the event counts requests and not banners that appeared.
    adSdk::FlurryUtils::Instance().LogEvent("ShowBannerAd", {{"SubScene", nameOf(placement)}});
    // Clicks, showings and closings of the banner have no handler.
    call("RequestShowBanner", {bannerId, static_cast<int>(position), margin,
                               proxy(callback("TopOnBannerShowCallback"),
                                     {{"onBannerLoaded", on([this] { toast("banner显示成功"); })},
                                      {"onBannerClicked", {}},
                                      {"onBannerShow", {}},
                                      {"onBannerClose", {}},
                                      {"onBannerAutoRefreshed", on([this] { toast("banner刷新成功"); })},
                                      {"onBannerFailed", toastFailure("banner显示失败:")},
                                      {"onBannerAutoRefreshFail", toastFailure("banner刷新失败:")}})});
}

void TopOnADHelper::requestHideBanner() {
    toast("隐藏banner广告");
    call("RequestHideBanner");
}

void TopOnADHelper::requestShowInterAd(SubScenePortal placement) {
    adSdk::FlurryUtils::Instance().LogEvent("ShowInterAd", {{"SubScene", nameOf(placement)}});
    // The unit id is not sent again. The proxy's one handler loads the next interstitial once this
    // one closes.
    call("RequestShowInter",
         {proxy(callback("TopOnInterShowCallback"), {{"onAdClose", on([this] { preloadInter(); })}})});
}

bool TopOnADHelper::isRewardAdReady(SubScenePortal, SummaryScenePortal) {
    // The device side is asked at each query, and the answer does not depend on the placement or
    // the group.
    return platform::as<bool>(call("isRewardReady"));
}

void TopOnADHelper::requestShowRewardAd(SubScenePortal placement, std::function<void(bool)> callback) {
    // The manager has asked for the placement's row before.
    const auto group = adSdk::AdManager::Instance()->placement(placement);
    // A placement without a row is still logged, with an empty SummaryScene.
    adSdk::FlurryUtils::Instance().LogEvent(
        "ShowRewardAd", {{"SubScene", nameOf(placement)}, {"SummaryScene", group ? nameOf(group->scenePortal) : ""}});
    const RewardReport report(std::move(callback));
    // The leading :: reaches this file's callback function, which the parameter of the same name
    // hides here. onAdClose only loads the next video.
    call("RequestShowReward", {nameOf(placement), proxy(::callback("TopOnRewardShowCallback"),
                                                        {{"onAdClose", on([this] { preloadReward(); })},
                                                         {"onAdVideoStart", on([this] { toast("rewar显示成功"); })},
                                                         {"onReward", on([this, report] {
                                                              // The result is reported from this event, with true;
                                                              // the toast follows it.
                                                              report(true);
                                                              toast("获得奖励");
                                                          })},
                                                         {"onAdVideoError", toastFailure("reward显示失败:")}})});
}

// Levels go to the analytics and not over the bridge.
void TopOnADHelper::levelStart(const std::string& level) { adSdk::FlurryUtils::Instance().LevelStart(level); }
void TopOnADHelper::levelEnd(const std::string& level) { adSdk::FlurryUtils::Instance().LevelEnd(level); }
