/*
 * Passes ad requests to the SHAREit SDK and turns its listener reports into log lines, reloads and
 * the caller's reward answer. InitHelper comes first: it hands the unit ids to the base class,
 * whose members the later calls read, and asks for one ad of each kind. When a full-screen ad
 * closes, the next of its kind is loaded through EventManager's main-thread queue, because the SDK
 * reports from its own threads. Both kinds share the listener that logged() builds, and each show
 * method adds its own closed handler.
 */
#include "online/ads/ShareItADHelper.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "online/ads/AdUtils.h"
#include "online/ads/EventManager.h"

namespace adSdk {

namespace {

std::string word(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void ShareItADHelper::InitHelper(const std::string& appid, const std::string& banner, const std::string& reward,
                                 const std::string& inter, bool testing, bool debugging) {
    // The base call comes first: the lines below read the members test, rewardId, interId and
    // bannerId, not the parameters.
    IAdHelper::InitHelper(appid, banner, reward, inter, testing, debugging);
    shareitSDK = &platform::shareit::sdk();
    shareitSDK->setEnv(test ? "Test" : "Prod");
    logDebug("初始化");
    shareitSDK->requestStoragePermissions();
    preLoadReward();
    preLoadInterstaital();
    preloadBanner();
}

// Leaves closed empty, for the caller to set before showing. The handlers hold a copy of kind and
// no adapter, so they can outlive this call and the object.
platform::shareit::ShowListener ShareItADHelper::logged(const std::string& kind) {
    const auto withSource = [kind](const char* what) {
        return [kind, what](const std::string& unitId, const std::string& source) {
            AdUtils::Log(fmt::format("{} {} unitId={} adSourceName={}", kind, what, unitId, source));
        };
    };
    // Only an interstitial logs onAdRewarded. For "Rewarded" the function stays empty, and
    // listenerProxy then registers no handler for that event.
    std::function<void(const std::string&, const std::string&)> rewardedLine;
    if (kind == "Interstitial") rewardedLine = withSource("onAdRewarded");
    return {.showFailed =
                [kind](const std::string& unitId, int code, const std::string& message) {
                    AdUtils::Log(fmt::format("{} onAdShowFailed unitId={} errCode={} errMessage={}", kind, unitId, code,
                                             message));
                },
            .impression = withSource("onAdImpression"),
            .clicked = withSource("onAdClicked"),
            .rewarded = rewardedLine,
            .closed = {}};
}

void ShareItADHelper::requestShowBannerAd(SubScenePortal placement, BannerAdPosition position, int) {
    // Top becomes 1 and anything else 2, as the SDK counts; the margin is not passed on.
    shareitSDK->showBanner(bannerId, position == BannerAdPosition::Top ? 1 : 2);
    shareitSDK->onEvent(nameOf(placement), {});
}

void ShareItADHelper::requestShowInterAd(SubScenePortal placement) {
    // With no interstitial ready the request ends here, with no event sent.
    if (!shareitSDK->isInterstitialAdReady(interId, nameOf(placement))) return;
    auto listener = logged("Interstitial");
    // The handler uses this, so it goes through life.guard; the reload it queues runs later still
    // and is guarded again.
    listener.closed = life.guard<const std::string&, const std::string&, bool>(
        [this, placement](const std::string& unitId, const std::string& source, bool rewarded) {
            EventManager::QueueRunMainThread(life.guard([this] { preLoadInterstaital(); }));
            shareitSDK->onEvent(nameOf(placement), {});
            AdUtils::Log(fmt::format("Interstitial onAdClosed unitId={} adSourceName={} hasRewarded={}", unitId, source,
                                     word(rewarded)));
        });
    shareitSDK->showInterstitialAd(interId, listener);
}

bool ShareItADHelper::isRewardAdReady(SubScenePortal placement, SummaryScenePortal group) {
    // The SDK takes the group before the placement, the reverse of this method's parameters.
    rewardAdLoaded = shareitSDK->isRewardedAdReady(rewardId, nameOf(group), nameOf(placement));
    return rewardAdLoaded;
}

void ShareItADHelper::requestShowRewardAd(SubScenePortal placement, std::function<void(bool)> callback) {
    // Read before the move below, which leaves callback in an unspecified state.
    const bool noCallback = !callback;
    const RewardReport report(std::move(callback));
    auto listener = logged("Rewarded");
    // The player hears of the reward even when the adapter has gone meanwhile.
    const auto reload = life.guard([this] { preLoadReward(); });
    // Captures no this: only the guarded reload is tied to the adapter, and the event goes through
    // sdk() instead of shareitSDK. A video closed without a reward still reports, with false.
    listener.closed = [reload, placement, report, noCallback](const std::string&, const std::string&, bool rewarded) {
        AdUtils::Log(fmt::format("广告结果:{}callback={}", word(rewarded), word(noCallback)));
        EventManager::QueueRunMainThread(reload);
        report(rewarded);
        platform::shareit::sdk().onEvent(nameOf(placement), {});
    };
    shareitSDK->showRewardedAd(rewardId, listener);
}

void ShareItADHelper::showRewardedBadgeView(SummaryScenePortal group, SubScenePortal placement) {
    shareitSDK->showRewardedBadgeView(nameOf(group), nameOf(placement));
}

}  // namespace adSdk
