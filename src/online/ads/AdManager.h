#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "online/ads/SubScenePortal.h"

namespace adSdk {

/// The one way to the ads. It lives as long as the game.
class AdManager : public Component {
public:
    /// Empty before the boot scene.
    static Ref<AdManager> Instance() { return instance; }

    /// Shows a reward video, if there is one, and stores its coins once it has been watched, even when `screen` has
    /// gone by then. `paid` follows only while `screen` is still there, so it may capture it.
    static void showVideoForCoins(SubScenePortal placement, Ref<Component> screen, std::function<void(int coins)> paid);

    void requestShowInterAd(SubScenePortal placement);
    /// `callback` gets false at once when there is no video, and true later when the reward is earned. By then its
    /// scene may be gone, so it holds Refs.
    void requestShowRewardAd(SubScenePortal placement, std::function<void(bool)> callback);
    void levelStart(const std::string& level);
    void levelEnd(const std::string& level);

private:
    void onAwake() override;

    static inline Ref<AdManager> instance;
};

}  // namespace adSdk
