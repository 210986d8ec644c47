#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "online/ads/AdTypes.h"

class IAdHelper;
template <class T>
class Type;

namespace adSdk {

struct CustomEventArgs;

/// The ids of one network's account.
struct AdIDConfig {
    ADSDKType type = ADSDKType::GOOGLE;
    std::string appId, bannerId, rewardId, interId;
};

/// What "adConfig.json" says: the network to use, and the ids of each.
struct AdConfig {
    ADSDKType currentActiveSDK = ADSDKType::GOOGLE;
    std::vector<AdIDConfig> configs;
};
/// Nothing unless the text is such a configuration, with whole numbers for the networks and texts for the ids.
std::optional<AdConfig> parseAdConfig(std::string_view text);

/// A placement's kind of ad and the group of screens it belongs to.
struct ADSceneToType {
    ADType adType = ADType::None;
    SummaryScenePortal scenePortal = SummaryScenePortal::StartScene;
};

/// The one way to the ads. It chooses one network when it wakes and lives as long as the game. Every screen asks it
/// by placement; it shows nothing itself.
class AdManager : public Component {
public:
    static void describe(Type<AdManager>& type);

    /// Empty before the boot scene.
    static Ref<AdManager> Instance() { return instance; }

    /// Shows a reward video, if there is one, and stores its coins once it has been watched, even when `screen` has
    /// gone by then. `paid` follows only while `screen` is still there, so it may capture it.
    static void showVideoForCoins(SubScenePortal placement, const Ref<Component>& screen,
                                  std::function<void(int coins)> paid);

    void requestShowBannerAd(SubScenePortal placement);
    void requestHideBanner();
    void requestShowInterAd(SubScenePortal placement);
    bool isRewardAdReady(SubScenePortal placement);
    /// `callback` gets false at once when there is no video, and true later, once, when the reward is earned; some
    /// networks also say false when a video is closed early. By then its scene may be gone, so it holds Refs.
    void requestShowRewardAd(SubScenePortal placement, std::function<void(bool)> callback, bool hasChecked = false);
    void showRewardedBadgeView(SubScenePortal placement);
    void levelStart(const std::string& level);
    void levelEnd(const std::string& level);
    void ShowInter();
    bool IsInterReady();
    void SetADSDKType(ADSDKType type);

    /// The placement's row of the table; nothing when it has none.
    std::optional<ADSceneToType> placement(SubScenePortal placement) const;
    /// The network in use; empty when the configuration leaves the game without ads.
    IAdHelper* adapter() const { return currentAdHelperInstance; }

    ADSDKType currentActiveSDK = ADSDKType::GOOGLE;
    /// Written "NETWORK appId bannerId rewardId interId", separated by ';'. The file replaces them.
    std::vector<AdIDConfig> configs;
    bool TestMode = false, DebugMode = false, UseToast = false, loadConfigFromFile = false;
    float lastInter = 0;

private:
    void onAwake() override;
    void onDestroy() override;

    /// Replaces the network and the ids by those of the file, when it can be read.
    void loadConfig();
    /// The network that the setting `ads_network` names, if any, in place of the configuration's.
    void chooseFromSettings();
    void InitManager();
    void InitSDKHelper();
    template <class Helper>
    IAdHelper* helper(IAdHelper*& field);
    /// Writes why there are no ads, once for each reason.
    void noAds(const std::string& why);
    void print(const std::string& message) const;

    void onShowBannerAd(const CustomEventArgs& args);
    void onShowInterAd(const CustomEventArgs& args);
    void onShowRewardAd(const CustomEventArgs& args);

    static inline Ref<AdManager> instance;

    IAdHelper* currentAdHelperInstance = nullptr;
    IAdHelper *shareItAdHelper = nullptr, *googleAdHelper = nullptr, *pelmoAdHelper = nullptr,
              *trassionAdHelper = nullptr, *huaweiAdHelper = nullptr, *tencentADHelper = nullptr,
              *toponADHelper = nullptr;
    /// "ShareADConfig": the placements' rows, written "Placement=Kind/Group" and separated by blanks.
    std::map<SubScenePortal, ADSceneToType> shareitADScenePortal;
    std::set<std::string> toldWhy_;
    /// The manager's listeners on the event bus, by event.
    std::vector<std::pair<std::string, int>> listeners_;
};

}  // namespace adSdk
