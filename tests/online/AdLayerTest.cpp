/*
 * Tests the ad layer from its event queue up to the networks' ration of reward videos. Scenes are
 * built from markup, and time moves only as a test steps frames or sets the date, so delays and
 * hourly limits can be checked to the frame or minute. Results are read from callbacks that append
 * to a list, from calls seen on the bridge, or from the ads the local device has on screen.
 * Settings, dates and a replaced bridge side go in before the scene is built, since the manager
 * acts on them as it starts.
 */
#include <algorithm>
#include <mutex>
#include <thread>

#include "online/ads/AdDevice.h"
#include "online/ads/AdManager.h"
#include "online/ads/EventManager.h"
#include "platform/LocalAds.h"
#include "support/EngineTest.h"

namespace {

using adSdk::EventManager;

class EventQueueTest : public EngineTest {
protected:
    EventQueueTest() { build(R"(<EventManager name="Events"/>)"); }
    // Appended to by the queued work and the listeners themselves, so its order is the order in
    // which they ran.
    std::vector<std::string> ran;
};

TEST_F(EventQueueTest, QueuedWorkRunsInTheNextFrameInOrder) {
    // The work is queued from another thread, and the join ensures that all six entries are in the
    // queue before the first frame is stepped.
    std::thread([this] {
        for (int i = 1; i <= 5; ++i) EventManager::QueueRunMainThread([this, i] { ran.push_back(std::to_string(i)); });
        EventManager::QueueRunMainThread([this] {
            ran.push_back("queues");
            EventManager::QueueRunMainThread([this] { ran.push_back("queued"); });
        });
    }).join();
    EXPECT_TRUE(ran.empty());
    step();
    EXPECT_EQ(ran, (std::vector<std::string>{"1", "2", "3", "4", "5", "queues"}));
    step();
    EXPECT_EQ(ran.back(), "queued") << "work queued while the queue runs waits for the next frame";
}

TEST_F(EventQueueTest, DelayedWorkWaitsForItsFrames) {
    EventManager::QueueRunMainThread([this] { ran.push_back("now"); }, 0);
    EventManager::QueueRunMainThread([this] { ran.push_back("later"); }, 1);
    step();
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    // With n frames in a second, the step above and these n - 2 make n - 1 frames, one short of
    // the delay; the next step completes it.
    step(Time::framesPerSecond - 2);
    EXPECT_EQ(ran.size(), 1u);
    step();
    EXPECT_EQ(ran.back(), "later");
    Time::setScale(0);
    EventManager::QueueRunMainThread([this] { ran.push_back("paused"); }, 0.5f);
    step(Time::framesPerSecond / 2);
    EXPECT_EQ(ran.back(), "paused") << "the queue runs also while the game is paused";
    Time::setScale(1);
}

TEST_F(EventQueueTest, EventsReachTheirListenersUntilRemoved) {
    const auto listener = [this](const char* name) {
        return [this, name](const adSdk::CustomEventArgs& args) {
            ran.push_back(fmt::format("{} {}", name, args.IntArg));
        };
    };
    // No frame runs between this and the registrations below, yet the event is lost: its listeners
    // are settled when it is fired, not when the queue delivers it.
    EventManager::FireAsyncEvent("Later", {.IntArg = 1});
    // The returned id is what RemoveEvent needs later to take out this listener and leave the
    // second.
    const int first = EventManager::RegisterEvent("Later", listener("first"));
    EventManager::RegisterEvent("Later", listener("second"));
    EventManager::FireEvent("Nobody", {});
    EventManager::FireAsyncEvent("Later", {.IntArg = 2});
    step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first 2", "second 2"})) << "one fired before it was registered is lost";
    EventManager::RemoveEvent("Later", first);
    EventManager::FireEvent("Later", {.IntArg = 3});
    // Checked without a step in between: FireEvent calls its listeners before it returns, unlike
    // FireAsyncEvent.
    EXPECT_EQ(ran.back(), "second 3");
    EXPECT_EQ(ran.size(), 3u);
}

/// What "adConfig.json" holds, and the network the manager then uses.
struct ConfigFile {
    // Also becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Empty when there is no such file, which differs from a file whose text is malformed.
    std::optional<std::string> text;
    bool readsTopOn;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const ConfigFile& file, std::ostream* out) { *out << file.name; }

class AdConfigTest : public EngineTest, public testing::WithParamInterface<ConfigFile> {};

TEST_P(AdConfigTest, TheFileChoosesTheNetworkOrTheSceneValuesStay) {
    const auto side = std::make_shared<platform::LocalAds>(
        platform::LocalAds::Options{.readAsset = [text = GetParam().text](const std::string& path) {
            return path == "adConfig.json" ? text : std::nullopt;
        }});
    // Installed before the build, because the manager reads the file as it starts. The scene names
    // HUAWEI, so a switch to TOPON can only come from the file.
    platform::bridge::install(side);
    build(R"(<EventManager name="Events"/>
             <AdManager name="Ads" loadConfigFromFile="true" currentActiveSDK="HUAWEI"
                        configs="HUAWEI app banner reward inter"/>)");
    step();
    adSdk::AdManager& ads = *adSdk::AdManager::Instance();
    EXPECT_EQ(ads.currentActiveSDK, GetParam().readsTopOn ? adSdk::ADSDKType::TOPON : adSdk::ADSDKType::HUAWEI);
    EXPECT_NE(ads.adapter(), nullptr);
    platform::bridge::install(nullptr);
}

// Only the first row replaces the scene's values. 4294967303 is 2^32 + 7, so cutting it to 32 bits
// would give 7, the number that selects TOPON in the first row.
INSTANTIATE_TEST_SUITE_P(
    Files, AdConfigTest,
    testing::Values(ConfigFile{"Read", R"({"currentActiveSDK": 7, "configs": [{"type": 7, "appId": "a", "bannerId": "b",
                                "rewardId": "r", "interId": "i"}]})",
                               true},
                    ConfigFile{"Missing", std::nullopt, false},
                    ConfigFile{"Malformed", "{\"currentActiveSDK\": 7,", false},
                    ConfigFile{"WithoutConfigs", R"({"currentActiveSDK": 7})", false},
                    // A number that no int holds names no network; turned into one, it was undefined.
                    ConfigFile{"HugeNetwork", R"({"currentActiveSDK": 1e300, "configs": []})", false},
                    ConfigFile{"WrappingNetwork", R"({"currentActiveSDK": 4294967303, "configs": []})", false},
                    ConfigFile{"FractionOfANetwork", R"({"currentActiveSDK": 7.0, "configs": []})", false},
                    ConfigFile{"IdThatIsNoText", R"({"currentActiveSDK": 7, "configs": [{"type": 7, "appId": 1,
                                "bannerId": "b", "rewardId": "r", "interId": "i"}]})",
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

class AdSwitchTest : public EngineTest {};

TEST_F(AdSwitchTest, ANetworkChosenAgainIsNotStartedAgainAndACheckedRequestAlwaysAsks) {
    std::mutex mutex;
    std::vector<std::string> calls;
    platform::bridge::watch([&](const platform::BridgeCall& call) {
        const std::lock_guard lock(mutex);
        // Drops the package. For a name without a dot, rfind gives npos, and npos + 1 wraps to 0,
        // which keeps the whole name.
        calls.push_back(call.className.substr(call.className.rfind('.') + 1) + "." + call.method);
    });
    const auto count = [&](const std::string& call) {
        platform::bridge::settle();
        const std::lock_guard lock(mutex);
        return std::ranges::count(calls, call);
    };
    build(R"(<EventManager name="Events"/>
             <AdManager name="Ads" currentActiveSDK="HUAWEI"
                        configs="HUAWEI app banner reward inter; TRASSION app banner reward inter"/>)");
    adSdk::AdManager& ads = *adSdk::AdManager::Instance();
    // HUAWEI is chosen three times in all, by the scene and by two of these calls, yet its
    // GetInstance is expected once: an adapter is kept and used again when its network returns.
    ads.SetADSDKType(adSdk::ADSDKType::HUAWEI);
    ads.SetADSDKType(adSdk::ADSDKType::TRASSION);
    ads.SetADSDKType(adSdk::ADSDKType::HUAWEI);
    EXPECT_EQ(count("HuaweiADUtils.GetInstance"), 1);
    EXPECT_EQ(count("TrassionADUtils.GetInstance"), 1);

    // No placement row, so the manager would say no video; a checked request goes to the network all the same.
    std::vector<bool> heard;
    ads.requestShowRewardAd(SubScenePortal::MapFreeMoneyReward, [&](bool earned) { heard.push_back(earned); });
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_EQ(count("HuaweiADUtils.RequestShowReward"), 0);
    // The last argument skips the manager's own readiness check, so the request that was just
    // answered false now crosses the bridge.
    ads.requestShowRewardAd(
        SubScenePortal::MapFreeMoneyReward, [&](bool earned) { heard.push_back(earned); }, true);
    EXPECT_EQ(count("HuaweiADUtils.RequestShowReward"), 1);
    // The watcher holds references to this function's locals and must be gone before they are.
    platform::bridge::watch({});
}

class AdBannerTest : public EngineTest {};

TEST_F(AdBannerTest, ANewBannerTakesThePlaceOfTheLastAndHidesWithIt) {
    // Without this setting the local side fills only reward videos, and no banner would reach the
    // screen.
    script("config ads_fill_everything on");
    build(R"(<EventManager name="Events"/><AdManager name="Ads" configs="GOOGLE app banner reward inter"/>)");
    step(2);
    adSdk::AdManager& ads = *adSdk::AdManager::Instance();
    // One entry for each banner on screen, true for one at the top. Two banners at once would give
    // two entries, so {false} means a single banner at the bottom.
    const auto banners = [] {
        std::vector<bool> top;
        for (const auto& ad : AdDevice::local()->onScreen())
            if (ad.kind == platform::AdOnScreen::Kind::Banner) top.push_back(ad.top);
        return top;
    };
    ads.requestShowBannerAd(SubScenePortal::GameTopBanner);
    step(2);
    ads.requestShowBannerAd(SubScenePortal::GameBottomBanner);
    step(2);
    EXPECT_EQ(banners(), std::vector<bool>{false});
    script(R"(expect active "Ad Banner" yes)");
    ads.requestHideBanner();
    step(2);
    EXPECT_TRUE(banners().empty()) << "a hide reaches the only banner there is";
    script(R"(expect active "Ad Banner" no)");
}

/// A network that the local side stands in for, and whether the setting lifts the ration of reward videos.
struct Ration {
    const char* network;
    bool unlimited = false;
    /// Whether a request is answered "no video" once the hour's videos are used. A network that counts a video as
    /// ready for good after its first asks the device instead, which shows none.
    bool answeredAtOnce = true;
};

void PrintTo(const Ration& ration, std::ostream* out) { *out << ration.network; }

/// The local side rations reward videos as a real network does, unless the setting lifts the ration, and every
/// network has one again within about a minute of the hour's end.
class RewardRationTest : public EngineTest, public testing::WithParamInterface<Ration> {};

TEST_P(RewardRationTest, TheEleventhVideoOfAnHourFindsNoneUntilTheFirstIsAnHourOld) {
    const Ration& ration = GetParam();
    if (ration.unlimited) script("config ads_unlimited_videos on");
    const auto at = [](const char* time) {
        Time::setDate(*platform::DateTime::parse(std::string("2026-03-01 ") + time));
    };
    // The date is set before the build, so that the video loaded at the start counts as filled at
    // ten.
    at("10:00:00");
    build(fmt::format(R"(<EventManager name="Events"/>
             <AdManager name="Ads" currentActiveSDK="{0}" configs="{0} app banner reward inter"
                        placements="FreeMoneyReward=Reward/ShopScene"/>)",
                      ration.network));
    step(2);
    adSdk::AdManager& ads = *adSdk::AdManager::Instance();
    std::vector<bool> heard;
    const auto watch = [&] {
        ads.requestShowRewardAd(SubScenePortal::FreeMoneyReward, [&](bool earned) { heard.push_back(earned); });
        step(2);
        // Closes the video as watched to the end. When the request found none, nothing is on
        // screen and the loop does nothing.
        for (const auto& ad : AdDevice::local()->onScreen()) service<AdDevice>().close(ad.id, true);
        step(2);
    };
    // With a reload after each video, the fills fall at 10:00 twice, by the start and the first
    // reload, and then once a minute from 10:01 to 10:08. That makes ten, so the reload after the
    // video of 10:09 finds none.
    for (int minute = 0; minute < 10; ++minute) {
        at(fmt::format("10:{:02}:00", minute).c_str());
        watch();
    }
    EXPECT_EQ(heard, std::vector<bool>(10, true));

    // Ten have filled within the hour: the next request finds none, and so does every later one within the hour.
    at("10:58:00");
    // Long enough for failed loads to be tried again, yet still within the hour: 10:58:00 and 65
    // seconds make 10:59:05.
    step(65 * Time::framesPerSecond);
    heard.clear();
    watch();
    // An empty list means that the callback was not called at all, which is different from hearing
    // false.
    const std::vector<bool> none = ration.answeredAtOnce ? std::vector<bool>{false} : std::vector<bool>{};
    EXPECT_EQ(heard, ration.unlimited ? std::vector<bool>{true} : none);

    // The first two filled at ten: a minute after eleven a video is there, and pays.
    at("11:00:00");
    step(65 * Time::framesPerSecond);
    // A network that counts a video as ready for good would pass this check with nothing loaded,
    // so it is judged by the payment alone.
    if (ration.answeredAtOnce) {
        EXPECT_TRUE(ads.isRewardAdReady(SubScenePortal::FreeMoneyReward));
    }
    heard.clear();
    watch();
    EXPECT_EQ(heard, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Networks, RewardRationTest,
                         testing::Values(Ration{"GOOGLE"}, Ration{"GOOGLE", true}, Ration{"SHAREIT"}, Ration{"HUAWEI"},
                                         Ration{"TENCENT"}, Ration{"TOPON"}, Ration{"TRASSION", false, false}),
                         [](const auto& info) {
                             // GOOGLE is listed twice, and GoogleTest needs distinct names, so the
                             // suffix tells the two apart.
                             return std::string(info.param.network) + (info.param.unlimited ? "Unlimited" : "");
                         });

}  // namespace
