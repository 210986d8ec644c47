/*
 * Counts the calls that ad components, an event button and the ad manager send across the platform
 * bridge, and checks the dialog and the daily counters by their own results. The fixture's watcher
 * appends each call's method name to a list; tests act on the scene, step frames and compare what
 * asked() counts. Counts run from the fixture's construction, so a test that needs a difference
 * takes a baseline first.
 */
#include <algorithm>
#include <mutex>

#include "engine/render/Camera.h"
#include "online/ads/AdComponents.h"
#include "online/ads/AdDevice.h"
#include "online/ads/AdManager.h"
#include "online/ads/EventManager.h"
#include "platform/Bridge.h"
#include "progress/StagesParser.h"
#include "support/EngineTest.h"

namespace {

/// The Huawei network, whose every request is one call across the bridge.
class AdComponentsTest : public EngineTest {
protected:
    AdComponentsTest() {
        // Watching starts before the scene is built, so that calls made while the manager starts
        // are recorded too.
        platform::bridge::watch([this](const platform::BridgeCall& call) {
            const std::lock_guard lock(mutex);
            methods.push_back(call.method);
        });
        build(R"(<EventManager name="Events"/>
                 <AdManager name="Ads" currentActiveSDK="HUAWEI" configs="HUAWEI app banner reward inter"
                            placements="FreeMoneyReward=Reward/ShopScene"/>)");
        step(2);
    }
    // The watcher captures this, so it is replaced before the list and its mutex are destroyed.
    ~AdComponentsTest() override { platform::bridge::watch({}); }

    int asked(std::string_view method) {
        // Settling comes before the lock, because the watcher needs the same mutex to record a
        // call.
        platform::bridge::settle();
        const std::lock_guard lock(mutex);
        return static_cast<int>(std::ranges::count(methods, method));
    }

    std::mutex mutex;
    std::vector<std::string> methods;
};

TEST_F(AdComponentsTest, AnAdComponentAsksOnItsFirstAndEveryIntervalthEnabling) {
    Object& inter = build(R"(<ADComponent name="Inter" adType="Inter" Interval="3" scene="GameFailedInter"/>)");
    Object& reward = build(R"(<ADComponent name="Reward" adType="Reward"/>)");
    std::vector<int> shown;
    for (int time = 1; time <= 6; ++time) {
        // Building the components already enabled them once, so round 1 skips this. With an
        // interval of 3, enablings 1 and 4 ask, which gives the running counts 1, 1, 1, 2, 2, 2.
        if (time > 1) inter.setActive(true), reward.setActive(true);
        shown.push_back(asked("RequestShowInter"));
        inter.setActive(false);
        reward.setActive(false);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(asked("RequestShowReward"), 0);
    EXPECT_EQ(asked("RequestShowBanner"), 0) << "disabling what is no banner hides none either";
}

TEST_F(AdComponentsTest, AnEventButtonShowsAVideoThatPaysNothing) {
    build(R"(<object name="Watch" layer="Overlay" at="0 5000 0">
               <Camera order="100" layers="Overlay"/><EventSystem/>
               <object name="Button"><BoxCollider size="4 4"/><ButtonOnInvokeEvent EventName="ShowRewardAd" rewardType="12"/></object>
             </object>)");
    step();
    const int coins = StagesParser::currentMoney;
    script(R"(tap Watch/Button
              wait 1
              expect active "Ad Card" yes
              until active "Ad Card" no
              wait 1)");
    EXPECT_EQ(asked("RequestShowReward"), 1);
    EXPECT_EQ(StagesParser::currentMoney, coins);
}

// The manager and its adapter go while a video is on screen: neither the event bus nor the network's callbacks reach
// them after that.
TEST_F(AdComponentsTest, NothingCallsTheManagerOrItsAdapterOnceTheyHaveGone) {
    adSdk::AdManager::Instance()->requestShowRewardAd(SubScenePortal::FreeMoneyReward, [](bool) {});
    step(2);
    const auto shown = AdDevice::local()->onScreen();
    ASSERT_EQ(shown.size(), 1U);
    // A baseline taken while the video is still open: a reload caused by closing it would raise
    // the count.
    const int reloads = asked("RequestPreloadReward");
    adSdk::AdManager::Instance()->object().destroy();
    step();
    EXPECT_FALSE(adSdk::AdManager::Instance());

    AdDevice::local()->close(shown[0].id, true);
    adSdk::EventManager::FireEvent("ShowRewardAd", {.IntArg = static_cast<int>(SubScenePortal::FreeMoneyReward)});
    step(2);
    EXPECT_EQ(asked("RequestPreloadReward"), reloads) << "a closed video is not reloaded for an adapter that has gone";
    EXPECT_EQ(asked("RequestShowReward"), 1);
}

TEST_F(AdComponentsTest, TheDialogRunsTheActionOfItsButtonAndCloses) {
    std::vector<std::string> chosen;
    adSdk::CommonDialog::showDialog(
        "Watch a video?", [&] { chosen.push_back("ok"); }, [&] { chosen.push_back("no"); });
    step();
    script(R"(expect text Dialog/Frame/messageContent "Watch a video?"
              tap Dialog/Frame/yes
              expect active Dialog no)");
    // The second dialog has an empty first action, and cancel is not the button of the other one,
    // so the list keeps its single "ok".
    adSdk::CommonDialog::showDialog("Again?", {}, [&] { chosen.push_back("no"); });
    step();
    script("tap Dialog/Frame/cancel \n expect active Dialog no");
    EXPECT_EQ(chosen, std::vector<std::string>{"ok"}) << "closing it runs nothing";
}

TEST_F(AdComponentsTest, TheDailyCountersGoBackOnTheFirstInitOfADay) {
    Time::setDate(*platform::DateTime::parse("2026-03-01 10:00:00"));
    adSdk::ADDailyCounter::Init();
    adSdk::ADDailyCounter::setDailyDiamondGet(3);
    adSdk::ADDailyCounter::Init();
    EXPECT_EQ(adSdk::ADDailyCounter::DailyDiamondGet(), 3);
    // Only 23 hours after the first date: the change of calendar day resets the counters, not a
    // full day gone by.
    Time::setDate(*platform::DateTime::parse("2026-03-02 09:00:00"));
    adSdk::ADDailyCounter::Init();
    EXPECT_EQ(adSdk::ADDailyCounter::DailyDiamondGet(), 20);
    EXPECT_EQ(adSdk::ADDailyCounter::DailyExtraSpin(), 10);
}

}  // namespace
