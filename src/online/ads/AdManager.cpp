#include "online/ads/AdManager.h"

#include "progress/Progress.h"

namespace adSdk {

void AdManager::onAwake() {
    instance = this;
    object().keepAcrossScenes();
}

void AdManager::showVideoForCoins(SubScenePortal placement, Ref<Component> screen, std::function<void(int)> paid) {
    if (!instance) return;
    instance->requestShowRewardAd(placement, [screen, paid = std::move(paid)](bool earned) {
        if (!earned) return;
        Progress::addCoins(StagesParser::watchVideoReward);
        if (screen && paid) screen->guarded([&] { paid(StagesParser::watchVideoReward); });
    });
}

// With no ad network there is nothing to show or to report.
void AdManager::requestShowInterAd(SubScenePortal) {}
void AdManager::requestShowRewardAd(SubScenePortal, std::function<void(bool)> callback) { callback(false); }
void AdManager::levelStart(const std::string&) {}
void AdManager::levelEnd(const std::string&) {}

}  // namespace adSdk
