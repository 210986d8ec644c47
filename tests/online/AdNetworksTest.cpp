// Every network's adapter, driven through the ad manager against the local ad side, which calls back from its own
// thread. What is checked is what crosses the bridge to the device, and what the caller hears.

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/core/Time.h"
#include "online/ads/AdCard.h"
#include "online/ads/AdDevice.h"
#include "online/ads/AdManager.h"
#include "support/EngineTest.h"

namespace {

using platform::BridgeCall;
using platform::BridgeValue;
using Calls = std::vector<std::string>;

/// "Class.method(arg, ...)" with the package left out; objects are written <Class>, callbacks <Interface>.
std::string written(const BridgeCall& call) {
    const auto shortName = [](const std::string& name) { return name.substr(name.rfind('.') + 1); };
    std::string args;
    for (const BridgeValue& arg : call.args) {
        if (!args.empty()) args += ", ";
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, std::monostate>) args += "null";
                if constexpr (std::is_same_v<T, bool>) args += value ? "true" : "false";
                if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) args += fmt::format("{}", value);
                if constexpr (std::is_same_v<T, std::string>) args += '"' + value + '"';
                if constexpr (std::is_same_v<T, std::shared_ptr<platform::BridgeObject>>)
                    args += value ? "<" + shortName(value->className()) + ">" : "null";
                if constexpr (std::is_same_v<T, std::shared_ptr<platform::CallbackProxy>>)
                    args += value ? "<" + shortName(value->interfaceName()) + ">" : "null";
                if constexpr (std::is_same_v<T, platform::BridgeMap>) args += value.empty() ? "{}" : "{...}";
            },
            arg);
    }
    return fmt::format("{}.{}({})", shortName(call.className), call.method, args);
}

/// What one network is told, and what the caller hears, at each step. Calls within a step may come from either
/// thread, so they are compared in sorted order.
struct Network {
    std::string name;
    Calls init, banner, inter, reward, afterReward, afterFailures;
    /// What the reward callback hears when a video is closed early: nothing, or false.
    std::vector<bool> heardWhenClosedEarly;
    /// Whether a reward request after every load has failed is answered false at once.
    bool notReadyAfterFailures;
    /// The callback interface and method that report a reward, and its arguments.
    std::string rewardInterface, rewardMethod;
    platform::BridgeArgs rewardArgs = {};
};

void PrintTo(const Network& network, std::ostream* out) { *out << network.name; }

Calls sorted(Calls calls) {
    std::ranges::sort(calls);
    return calls;
}

class AdNetworksTest : public EngineTest, public testing::WithParamInterface<Network> {
protected:
    AdNetworksTest() {
        platform::bridge::watch([this](const BridgeCall& call) {
            // The device's own classes are not the network's business.
            for (const char* device : {"GamePlayer", "android.", "java.", "CommonUtils"})
                if (call.className.find(device) != std::string::npos) return;
            const std::lock_guard lock(mutex);
            calls.push_back(written(call));
            proxies.push_back(call);
        });
    }
    ~AdNetworksTest() override { platform::bridge::watch({}); }

    /// The calls since the last time, sorted.
    Calls take() {
        platform::bridge::settle();
        const std::lock_guard lock(mutex);
        auto taken = sorted(std::exchange(calls, {}));
        return taken;
    }

    /// The callback of that interface made last.
    std::shared_ptr<platform::CallbackProxy> lastCallback(const std::string& interface) {
        const std::lock_guard lock(mutex);
        for (auto call = proxies.rbegin(); call != proxies.rend(); ++call)
            for (const BridgeValue& arg : call->args)
                if (const auto* proxy = std::get_if<std::shared_ptr<platform::CallbackProxy>>(&arg);
                    proxy && *proxy && (*proxy)->interfaceName().ends_with(interface))
                    return *proxy;
        return nullptr;
    }

    int fullScreenAd() const {
        for (const auto& ad : AdDevice::local()->onScreen())
            if (ad.kind != platform::AdOnScreen::Kind::Banner) return ad.id;
        return 0;
    }

    adSdk::AdManager& manager() { return *adSdk::AdManager::Instance(); }

    std::mutex mutex;
    Calls calls;
    std::vector<BridgeCall> proxies;
    std::vector<bool> heard;
};

TEST_P(AdNetworksTest, ServesEveryKindOfAdAndSurvivesFailedLoads) {
    const Network& network = GetParam();
    build(fmt::format(R"(<EventManager name="Events"/>
        <AdManager name="Ads" currentActiveSDK="{}" configs="{} app banner reward inter"
                   placements="FreeMoneyReward=Reward/ShopScene MapFreeMoneyReward=Reward/LevelSelect"/>)",
                      network.name, network.name));
    step(2);
    EXPECT_EQ(take(), sorted(network.init)) << "initialisation";

    // Only reward videos fill, so banners and interstitials are failed loads.
    manager().requestShowBannerAd(SubScenePortal::GameTopBanner);
    step(2);
    EXPECT_EQ(take(), sorted(network.banner)) << "banner";
    manager().requestShowInterAd(SubScenePortal::GameFailedInter);
    step(2);
    EXPECT_EQ(take(), sorted(network.inter)) << "interstitial";

    const auto listen = [this](bool earned) { heard.push_back(earned); };
    ASSERT_TRUE(manager().isRewardAdReady(SubScenePortal::MapFreeMoneyReward));
    take();
    manager().requestShowRewardAd(SubScenePortal::MapFreeMoneyReward, listen);
    step(2);
    EXPECT_EQ(take(), sorted(network.reward)) << "reward video";
    ASSERT_NE(fullScreenAd(), 0);
    step(static_cast<int>(AdCard::videoSeconds * Time::framesPerSecond));
    step(2);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(take(), sorted(network.afterReward)) << "after the reward";

    // A network that reports one reward twice still pays once.
    const auto rewarded = lastCallback(network.rewardInterface);
    ASSERT_NE(rewarded, nullptr);
    std::thread([&] {
        rewarded->invoke(network.rewardMethod, network.rewardArgs);
        rewarded->invoke(network.rewardMethod, network.rewardArgs);
    }).join();
    step(2);
    EXPECT_EQ(heard, std::vector<bool>{true});
    take();

    heard.clear();
    manager().requestShowRewardAd(SubScenePortal::FreeMoneyReward, listen);
    step(2);
    ASSERT_NE(fullScreenAd(), 0);
    service<AdDevice>().close(fullScreenAd(), false);
    // The game asks while the network answers on its own thread, which is given the time to do so.
    for (int time = 0; time < 200; ++time) {
        manager().isRewardAdReady(SubScenePortal::MapFreeMoneyReward);
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    step(2);
    EXPECT_EQ(heard, network.heardWhenClosedEarly) << "closed early";
    take();

    // From now on nothing loads. The video already loaded is watched, and what follows cannot be.
    AdDevice::local()->failNextLoads(1000);
    heard.clear();
    manager().requestShowRewardAd(SubScenePortal::FreeMoneyReward, listen);
    step(2);
    if (const int id = fullScreenAd()) service<AdDevice>().close(id, true);
    step(4 * Time::framesPerSecond);
    EXPECT_EQ(take(), sorted(network.afterFailures)) << "failed loads";
    heard.clear();
    manager().requestShowRewardAd(SubScenePortal::FreeMoneyReward, listen);
    EXPECT_EQ(heard, network.notReadyAfterFailures ? std::vector<bool>{false} : std::vector<bool>{})
        << "a request with nothing loaded";
    step(2);
    take();
}

const Network networks[] = {
    {
        .name = "HUAWEI",
        .init = {"HuaweiADUtils.GetInstance(<Activity>)",
                 R"(HuaweiADUtils.RequestPreloadInter("inter", <HuaweiADCallback>))",
                 R"(HuaweiADUtils.RequestPreloadReward("reward", <HuaweiRewardADLoadCallback>))",
                 // The interstitial fails to load and is tried four times more.
                 R"(HuaweiADUtils.RequestPreloadInter("inter", <HuaweiADCallback>))",
                 R"(HuaweiADUtils.RequestPreloadInter("inter", <HuaweiADCallback>))",
                 R"(HuaweiADUtils.RequestPreloadInter("inter", <HuaweiADCallback>))",
                 R"(HuaweiADUtils.RequestPreloadInter("inter", <HuaweiADCallback>))"},
        // Top is 2. Each failed banner is tried again, with another interstitial, while tries are left.
        .banner = {R"(HuaweiADUtils.RequestShowBanner("banner", <HuaweiADCallback>, 2, 0))",
                   R"(HuaweiADUtils.RequestShowBanner("banner", <HuaweiADCallback>, 2, 0))",
                   R"(HuaweiADUtils.RequestShowBanner("banner", <HuaweiADCallback>, 2, 0))",
                   R"(HuaweiADUtils.RequestShowBanner("banner", <HuaweiADCallback>, 2, 0))",
                   R"(HuaweiADUtils.RequestShowBanner("banner", <HuaweiADCallback>, 2, 0))",
                   R"(HuaweiADUtils.RequestPreloadInter("inter", <HuaweiADCallback>))",
                   R"(HuaweiADUtils.RequestPreloadInter("inter", <HuaweiADCallback>))",
                   R"(HuaweiADUtils.RequestPreloadInter("inter", <HuaweiADCallback>))",
                   R"(HuaweiADUtils.RequestPreloadInter("inter", <HuaweiADCallback>))"},
        .inter = {"HuaweiADUtils.RequestShowInter()"},
        .reward = {"HuaweiADUtils.RequestShowReward(<HuaweiRewardADCallback>)"},
        .afterReward = {R"(HuaweiADUtils.RequestPreloadReward("reward", <HuaweiRewardADLoadCallback>))"},
        .afterFailures = {"HuaweiADUtils.RequestShowReward(<HuaweiRewardADCallback>)",
                          R"(HuaweiADUtils.RequestPreloadReward("reward", <HuaweiRewardADLoadCallback>))",
                          R"(HuaweiADUtils.RequestPreloadReward("reward", <HuaweiRewardADLoadCallback>))",
                          R"(HuaweiADUtils.RequestPreloadReward("reward", <HuaweiRewardADLoadCallback>))",
                          R"(HuaweiADUtils.RequestPreloadReward("reward", <HuaweiRewardADLoadCallback>))",
                          R"(HuaweiADUtils.RequestPreloadReward("reward", <HuaweiRewardADLoadCallback>))"},
        .heardWhenClosedEarly = {},
        .notReadyAfterFailures = true,
        .rewardInterface = "HuaweiRewardADCallback",
        .rewardMethod = "onRewarded",
    },
    {
        .name = "GOOGLE",
        // The plugin is ready a frame later; the interstitial that fails to load waits for the next request.
        .init = {"MobileAds.initialize(<InitializationListener>)",
                 R"(InterstitialAd.create("inter", <InterstitialEvents>))", "InterstitialAd.load()",
                 R"(RewardedAd.create("reward", <RewardedAdEvents>))", "RewardedAd.load()"},
        .banner = {R"(BannerView.create("banner", 0, null))", "BannerView.load()"},
        .inter = {"InterstitialAd.isLoaded()", "InterstitialAd.destroy()",
                  R"(InterstitialAd.create("inter", <InterstitialEvents>))", "InterstitialAd.load()"},
        .reward = {"RewardedAd.isLoaded()", "RewardedAd.isLoaded()", "RewardedAd.show()"},
        .afterReward = {R"(RewardedAd.create("reward", <RewardedAdEvents>))", "RewardedAd.load()"},
        // Failed reward loads are tried again after 1 s and 2 s more, and not again within the next 4.
        .afterFailures = {"RewardedAd.isLoaded()", "RewardedAd.isLoaded()", "RewardedAd.show()",
                          R"(RewardedAd.create("reward", <RewardedAdEvents>))", "RewardedAd.load()",
                          R"(RewardedAd.create("reward", <RewardedAdEvents>))", "RewardedAd.load()",
                          R"(RewardedAd.create("reward", <RewardedAdEvents>))", "RewardedAd.load()"},
        .heardWhenClosedEarly = {},
        .notReadyAfterFailures = true,
        .rewardInterface = "RewardedAdEvents",
        .rewardMethod = "onEarnedReward",
    },
    {
        .name = "SHAREIT",
        .init = {R"(ShareitGame.setEnv("Prod"))", "ShareitGame.requestStoragePermissions()",
                 R"(ShareitGame.loadRewardedAd("reward"))", R"(ShareitGame.loadInterstitialAd("inter"))",
                 R"(ShareitGame.preloadBannerAd("banner"))"},
        // Top is 1; every banner shown is an event named after its placement.
        .banner = {R"(ShareitGame.showBanner("banner", 1))", R"(ShareitGame.onEvent("GameTopBanner", {}))"},
        .inter = {R"(ShareitGame.isInterstitialAdReady("inter", "GameFailedInter"))"},
        .reward = {R"(ShareitGame.isRewardedAdReady("reward", "LevelSelect", "MapFreeMoneyReward"))",
                   R"(ShareitGame.showRewardedAd("reward", <AdShowListener>))"},
        .afterReward = {R"(ShareitGame.loadRewardedAd("reward"))", R"(ShareitGame.onEvent("MapFreeMoneyReward", {}))"},
        .afterFailures = {R"(ShareitGame.isRewardedAdReady("reward", "ShopScene", "FreeMoneyReward"))",
                          R"(ShareitGame.showRewardedAd("reward", <AdShowListener>))",
                          R"(ShareitGame.loadRewardedAd("reward"))", R"(ShareitGame.onEvent("FreeMoneyReward", {}))"},
        .heardWhenClosedEarly = {false},
        .notReadyAfterFailures = true,
        .rewardInterface = "AdShowListener",
        .rewardMethod = "onAdClosed",
        .rewardArgs = {std::string("reward"), std::string("local"), true},
    },
    {
        .name = "TENCENT",
        // The interstitial's id comes before the reward video's.
        .init = {R"(TencentADUtils.GetInstance(<Activity>, "app", "banner", "inter", "reward", false))",
                 "TencentADUtils.RequestPreloadInter(<TencentADLoadCallback>)",
                 "TencentADUtils.RequestPreloadReward(<TencentADLoadCallback>)"},
        .banner = {"TencentADUtils.RequestShowBanner(0, 0)"},
        .inter = {"TencentADUtils.RequestShowInter()"},
        .reward = {"TencentADUtils.RequestShowReward(<TencentRewardShowCallback>)"},
        .afterReward = {"TencentADUtils.RequestPreloadReward(<TencentADLoadCallback>)"},
        // No retry; asking whether a video is ready loads one.
        .afterFailures = {"TencentADUtils.RequestShowReward(<TencentRewardShowCallback>)",
                          "TencentADUtils.RequestPreloadReward(<TencentADLoadCallback>)"},
        .heardWhenClosedEarly = {false},
        .notReadyAfterFailures = true,
        .rewardInterface = "TencentRewardShowCallback",
        .rewardMethod = "onAdClose",
        .rewardArgs = {true},
    },
    {
        .name = "TOPON",
        // An adapter added while the game runs has no application key. Requests are analytics events first.
        .init = {R"(TopOnADHelper.GetInstance(<Activity>, "app", "", false))",
                 R"(TopOnADHelper.RequestPreloadInter("inter", <TopOnLoadCallback>))",
                 R"(TopOnADHelper.RequestPreloadReward("reward", <TopOnLoadCallback>))", "FlurryUtils.SessionStart()"},
        .banner = {R"(FlurryUtils.LogEvent("ShowBannerAd", <HashMap>))",
                   R"(TopOnADHelper.RequestShowBanner("banner", 0, 0, <TopOnBannerShowCallback>))"},
        .inter = {R"(FlurryUtils.LogEvent("ShowInterAd", <HashMap>))",
                  "TopOnADHelper.RequestShowInter(<TopOnInterShowCallback>)"},
        .reward = {"TopOnADHelper.isRewardReady()", R"(FlurryUtils.LogEvent("ShowRewardAd", <HashMap>))",
                   R"(TopOnADHelper.RequestShowReward("MapFreeMoneyReward", <TopOnRewardShowCallback>))"},
        .afterReward = {R"(TopOnADHelper.RequestPreloadReward("reward", <TopOnLoadCallback>))"},
        .afterFailures = {"TopOnADHelper.isRewardReady()", R"(FlurryUtils.LogEvent("ShowRewardAd", <HashMap>))",
                          R"(TopOnADHelper.RequestShowReward("FreeMoneyReward", <TopOnRewardShowCallback>))",
                          R"(TopOnADHelper.RequestPreloadReward("reward", <TopOnLoadCallback>))"},
        .heardWhenClosedEarly = {},
        .notReadyAfterFailures = true,
        .rewardInterface = "TopOnRewardShowCallback",
        .rewardMethod = "onReward",
    },
    {
        .name = "TRASSION",
        .init = {R"(TrassionADUtils.GetInstance(<Activity>, "app", "banner", "inter", "reward", false))",
                 "TrassionADUtils.RequestPreloadInter(<TrassionADInterLoadCallback>)",
                 "TrassionADUtils.RequestPreloadReward(<TrassionADRewardLoadCallback>)"},
        .banner = {"TrassionADUtils.RequestShowBanner(0, 0, <TrassionADDisplayCallback>)"},
        .inter = {"TrassionADUtils.RequestShowInter(<TrassionADDisplayCallback>)"},
        .reward = {"TrassionADUtils.RequestShowReward(<TrassionADDisplayCallback>)"},
        .afterReward = {},
        // Once a video has loaded the adapter counts one as ready for good, so the device is asked and says no.
        .afterFailures = {"TrassionADUtils.RequestShowReward(<TrassionADDisplayCallback>)"},
        .heardWhenClosedEarly = {},
        .notReadyAfterFailures = false,
        .rewardInterface = "TrassionADDisplayCallback",
        .rewardMethod = "userEarnedReward",
    },
};

INSTANTIATE_TEST_SUITE_P(Networks, AdNetworksTest, testing::ValuesIn(networks),
                         [](const auto& info) { return info.param.name; });

}  // namespace
