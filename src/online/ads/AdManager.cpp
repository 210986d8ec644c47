#include "online/ads/AdManager.h"

namespace adSdk {

void AdManager::onAwake() {
    instance = this;
    object().keepAcrossScenes();
}

// With no ad network there is nothing to show or to report.
void AdManager::requestShowInterAd(SubScenePortal) {}
void AdManager::requestShowRewardAd(SubScenePortal, std::function<void(bool)> callback) { callback(false); }
void AdManager::levelStart(const std::string&) {}
void AdManager::levelEnd(const std::string&) {}

}  // namespace adSdk
