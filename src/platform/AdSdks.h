#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Bridge.h"

// The two ad SDKs that are not reached through the device's classes but sit in the game's process. Their events come
// from the SDK's own threads.

/// The mobile-ads plugin: a reward video, an interstitial and banners, one object each.
namespace platform::plugin {

/// Says when the plugin is ready.
void initialize(std::function<void()> done);

struct RewardedAdEvents {
    std::function<void()> loaded{};
    std::function<void(int code)> failedToLoad{};
    std::function<void()> opening{};
    std::function<void(int code)> failedToShow{};
    std::function<void()> earnedReward{};
    std::function<void()> closed{};
};

class RewardedAd {
public:
    RewardedAd(const std::string& unitId, const RewardedAdEvents& events);
    void load();
    bool isLoaded() const;
    void show();

private:
    std::shared_ptr<BridgeObject> ad_;
};

struct InterstitialEvents {
    std::function<void()> loaded{};
    std::function<void(int code)> failedToLoad{};
    std::function<void()> opened{}, closed{}, leavingApplication{};
};

class InterstitialAd {
public:
    InterstitialAd(const std::string& unitId, const InterstitialEvents& events);
    void load();
    bool isLoaded() const;
    void show();
    void destroy();

private:
    std::shared_ptr<BridgeObject> ad_;
};

/// Of the plugin's standard size. It shows once it has loaded.
class BannerView {
public:
    enum class Position { Top, Bottom };

    BannerView(const std::string& unitId, Position position);
    void load();
    void destroy();

private:
    std::shared_ptr<BridgeObject> view_;
};

}  // namespace platform::plugin

/// The game SDK that takes placements and screen groups by name and keeps its own ads.
namespace platform::shareit {

struct ShowListener {
    std::function<void(const std::string& unitId, int code, const std::string& message)> showFailed{};
    std::function<void(const std::string&unitId, const std::string&source)> impression{}, clicked{}, rewarded{};
    std::function<void(const std::string& unitId, const std::string& source, bool hasRewarded)> closed{};
};

/// The SDK's facade. Its methods keep the SDK's own names.
class Sdk {
public:
    void setEnv(const std::string& environment);
    void requestStoragePermissions();
    void loadRewardedAd(const std::string& unitId);
    void loadInterstitialAd(const std::string& unitId);
    void preloadBannerAd(const std::string& unitId);
    bool isRewardedAdReady(const std::string& unitId, const std::string& group, const std::string& placement);
    bool isInterstitialAdReady(const std::string& unitId, const std::string& placement);
    /// 1 top, 2 bottom.
    void showBanner(const std::string& unitId, int position);
    void hiddenBannerAd();
    void showInterstitialAd(const std::string& unitId, const ShowListener& listener);
    void showRewardedAd(const std::string& unitId, const ShowListener& listener);
    void showRewardedBadgeView(const std::string& group, const std::string& placement);
    void onEvent(const std::string& eventId, const BridgeMap& values);
    void gameLevelStart(const std::string& level);
    void gameLevelEnd(const std::string& level);
};

/// There is one in the game.
Sdk& sdk();

}  // namespace platform::shareit
