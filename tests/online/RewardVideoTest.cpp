/*
 * Checks when a rewarded video pays, and that a game without ads still answers its callers. The
 * video tests bring a dead hero to the offer, run the ad card by script and read the stored total.
 * The parameterised test builds a bare scene around an ad manager whose configuration leads to no
 * ad, and sends it the same requests twice.
 */
#include "gameplay/LevelTest.h"
#include "online/ads/AdManager.h"
#include "progress/StoredKeys.h"

namespace {

class ContinueVideoTest : public LevelTest {
protected:
    /// A dead hero, and too few coins for a banana.
    void offerVideo() {
        // The scripts check the stored key, so it starts from the same 300 as the live total.
        StagesParser::currentMoney = 300;
        store().setInt(StoredKeys::coins, 300);
        begin();
        dieInTheAir();
        script(R"(tap "Button Buy Banana"
                  expect active "Popup za Keep Playing/WatchVideo" yes)");
    }
};

// The first card is closed after a second and earns nothing: the total stays 300 and the offer
// stays up. The second runs to its end and pays 2000, which makes 2300, and the last wait shows
// that no second payment follows.
TEST_F(ContinueVideoTest, AWatchedVideoPaysOnceAndBringsTheContinueBack) {
    offerVideo();
    script(R"(tap ShopFCWatchVideo
              wait 1
              tap "Ad Close"
              wait 6
              expect key TotalMoney 300
              expect active "Popup za Keep Playing/WatchVideo" yes
              tap ShopFCWatchVideo
              wait 1
              until active "Ad Card" no
              wait 1
              expect key TotalMoney 2300
              expect text "Popup za Keep Playing/CoinsHolder/Coins/Coins Number" 2300
              expect active "Popup za Keep Playing/WatchVideo" no
              expect active "Button Play_Revive" yes
              wait 6
              expect key TotalMoney 2300)");
}

// The menu replaces the level while the card is up, so the payment cannot depend on the popup that
// asked for it.
TEST_F(ContinueVideoTest, TheCoinsAreStoredWhenTheScreenThatAskedHasGone) {
    offerVideo();
    script("tap ShopFCWatchVideo \n wait 1");
    driver.openScene("MainMenu");
    script(R"(expect active "Ad Card" yes
              until active "Ad Card" no
              wait 1
              expect key TotalMoney 2300)");
}

/// Configurations that leave the game without ads, and screens that ask all the same.
struct NoAds {
    const char* name;
    // Attributes pasted into the AdManager element of the scene.
    const char* manager;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the bytes
// of the struct.
void PrintTo(const NoAds& config, std::ostream* out) { *out << config.name; }

class NoAdsTest : public EngineTest, public testing::WithParamInterface<NoAds> {};

TEST_P(NoAdsTest, EveryRequestIsAnsweredAndNothingBreaks) {
    build(fmt::format(R"(<EventManager name="Events"/><AdManager name="Ads" {}/>)", GetParam().manager));
    step(2);
    adSdk::AdManager& ads = *adSdk::AdManager::Instance();
    std::vector<bool> heard;
    for (int time = 0; time < 2; ++time) {
        ads.requestShowBannerAd(SubScenePortal::GameBottomBanner);
        ads.requestShowInterAd(SubScenePortal::GameCompleteInter);
        ads.requestHideBanner();
        ads.levelStart("Level_1");
        ads.requestShowRewardAd(SubScenePortal::FreeMoneyReward, [&](bool earned) { heard.push_back(earned); });
        ads.showRewardedBadgeView(SubScenePortal::FreeMoneyReward);
    }
    step(10);
    // One `false` for each round: a missing or repeated answer changes the length, a reward
    // wrongly granted changes a value.
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
    EXPECT_FALSE(ads.IsInterReady());
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. The last three keep the same active SDK and vary what is missing: ids for it, a
// placement row, or a placement of the reward kind.
INSTANTIATE_TEST_SUITE_P(
    Configurations, NoAdsTest,
    testing::Values(NoAds{"Placeholder", R"(currentActiveSDK="PELMO" configs="PELMO app banner reward inter"
                                            placements="FreeMoneyReward=Reward/ShopScene")"},
                    NoAds{"NoAdapter", R"(currentActiveSDK="BYTEDANCE" configs="BYTEDANCE app banner reward inter"
                                          placements="FreeMoneyReward=Reward/ShopScene")"},
                    NoAds{"NoIds", R"(currentActiveSDK="HUAWEI" configs="GOOGLE app banner reward inter"
                                      placements="FreeMoneyReward=Reward/ShopScene")"},
                    NoAds{"NoPlacementRow", R"(currentActiveSDK="HUAWEI" configs="HUAWEI app banner reward inter")"},
                    NoAds{"NotARewardPlacement", R"(currentActiveSDK="HUAWEI" configs="HUAWEI app banner reward inter"
                                                    placements="FreeMoneyReward=Inter/ShopScene")"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
