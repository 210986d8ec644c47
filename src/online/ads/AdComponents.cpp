/*
 * Ties scene objects to the ad layer: most components here ask AdManager for something when their
 * object is enabled, and a click is passed on as an event. The manager is looked up at each
 * request, which is dropped when there is none. The camera component instead asks AdDevice every
 * frame whether a banner shows at the bottom and changes the view when the answer does. The dialog
 * is one shared object, and the daily counters live in the store.
 */
#include "online/ads/AdComponents.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "online/ads/AdDevice.h"
#include "online/ads/AdManager.h"
#include "online/ads/AdUtils.h"
#include "online/ads/EventManager.h"
#include "ui/Labels.h"

namespace adSdk {

namespace {

constexpr const char* placements =
    "Undefined GameTopBanner GameBottomBanner GamePauseInetr ShopClickInter CustomizeClickInter Power_UpsClickInter "
    "CompletedProductsInter GameCompleteInter GameFailedInter GameStartInetr GameDoubleReward FreeMoneyReward "
    "ReviveReward ShopFreeMoneyReward MapFreeMoneyReward";

// The stored keys of the daily counters.
constexpr const char* nowDate = "NowDate";
constexpr const char* diamondsKey = "DailyDiamondGet";
constexpr const char* spinsKey = "DailyExtraSpin";

}  // namespace

void ADComponent::describe(Type<ADComponent>& type) {
    type.choice("adType", &ADComponent::adType, "Inter Banner Reward None")
        .field("dontDestroyOnload", &ADComponent::dontDestroyOnload)
        .field("Interval", &ADComponent::Interval)
        .choice("scene", &ADComponent::scene, placements);
}

void ADComponent::onAwake() {
    if (dontDestroyOnload) object().keepAcrossScenes();
}

void ADComponent::onEnable() {
    // With Interval 3 the counter goes from 0 to -1 and asks, is set to 3, falls to 2 and 1
    // without asking, and asks again at 0: enablings 1, 4 and 7. It is set anew even when there is
    // no manager to ask.
    if (--init > 0) return;
    init = Interval;
    const auto ads = AdManager::Instance();
    if (!ads) return;
    if (adType == ADType::Inter) ads->requestShowInterAd(scene);
    if (adType == ADType::Banner) ads->requestShowBannerAd(scene);
}

void ADComponent::onDisable() {
    if (adType != ADType::Banner) return;
    if (const auto ads = AdManager::Instance()) ads->requestHideBanner();
    logDebug("hide");
}

void ADComponent::SwitchBannerPosition(BannerAdPosition position) {
    scene = position == BannerAdPosition::Bottom ? SubScenePortal::GameBottomBanner : SubScenePortal::GameTopBanner;
    if (const auto ads = AdManager::Instance()) ads->requestShowBannerAd(scene);
}

void StatComponent::describe(Type<StatComponent>& type) {
    type.choice("gameScene", &StatComponent::gameScene, placements);
}

void StatComponent::onEnable() {
    if (const auto ads = AdManager::Instance()) ads->showRewardedBadgeView(gameScene);
}

void StatComponent::onApplicationPause(bool paused) {
    if (!paused) onEnable();
}

void AjustBannerRect::describe(Type<AjustBannerRect>& type) {
    type.field("BannerHeightInDp", &AjustBannerRect::BannerHeightInDp);
}

void AjustBannerRect::onStart() {
    camera = object().tryGet<Camera>();
    if (!camera) return;
    // Taken before keepRoom first changes the camera. Each later change is worked out from these
    // two values, so switching back and forth does not add up.
    roomSize = camera->size;
    roomY = object().position().y;
    keepRoom(AdDevice::bannerAtBottom());
}

void AjustBannerRect::onLateUpdate() {
    if (const bool banner = AdDevice::bannerAtBottom(); camera && banner != roomKept) keepRoom(banner);
}

void AjustBannerRect::keepRoom(bool room) {
    roomKept = room;
    const auto height = static_cast<float>(Screen::height());
    // The limit of half the screen keeps the divisor below at half the height or more, so the view
    // at most doubles.
    const float banner = std::clamp(AdUtils::DP2PX(BannerHeightInDp), 0.f, height / 2);
    camera->viewport.min.y = room ? banner / height : 0;
    camera->viewport.max.y = 1;
    // Without the strip the camera sees as far below as the strip is high, at the same scale.
    camera->size = room ? roomSize : roomSize * height / (height - banner);
    // The top edge, position plus half height, stays put. On a screen 1000 high with a strip of
    // 100 and roomSize 5, the size without the strip is 5 * 1000 / 900, about 5.56, and the camera
    // moves down by 0.56; either way one unit is 90 pixels.
    const Vec3 at = object().position();
    object().setPosition({at.x, roomY + roomSize - camera->size, at.z});
}

void ButtonOnInvokeEvent::describe(Type<ButtonOnInvokeEvent>& type) {
    type.field("EventName", &ButtonOnInvokeEvent::EventName).field("rewardType", &ButtonOnInvokeEvent::rewardType);
}

void ButtonOnInvokeEvent::onPointerClick(const PointerEvent&) {
    // AdManager's handlers turn IntArg back into a SubScenePortal.
    EventManager::FireEvent(EventName, {.target = object(), .IntArg = rewardType});
}

void CommonDialog::onAwake() {
    if (!instance) instance = this;
}

void CommonDialog::showDialog(const std::string& message, std::function<void()> ok, std::function<void()> no,
                              std::function<void()> cancel) {
    if (const auto ads = AdManager::Instance(); ads && ads->UseToast) return AdUtils::MakeToast(message);
    if (!instance) instance = findComponent<CommonDialog>();
    if (!instance) {
        Object& made = Prefab{"ads/Dialog"}.instantiate();
        instance = made.get<CommonDialog>();
    }
    Object& dialog = instance->object();
    dialog.setActive(true);
    const auto wire = [&dialog](const char* path, std::function<void()> action) {
        auto* button = dialog.findBelow(path) ? dialog.findBelow(path)->tryGet<Button>() : nullptr;
        if (!button) return;
        // The dialog is reused, so the listeners of the message before must go, or their actions
        // would run too.
        button->removeAllListeners();
        button->addListener([&dialog, action = std::move(action)] {
            // Hiding after the action would also take away a message that the action had just put
            // up.
            dialog.setActive(false);
            if (action) action();
        });
    };
    wire("cancel", std::move(cancel));
    wire("yes", std::move(ok));
    wire("no", std::move(no));
    setLabel(dialog, "messageContent", message);
}

void ADDailyCounter::Init() {
    const std::string today = Time::date().toDateString();
    // Any date other than the stored one refills the counters, an earlier one too.
    if (store().getString(nowDate) != today) {
        setDailyDiamondGet(20);
        setDailyExtraSpin(10);
        store().setString(nowDate, today);
        store().save();
    }
    logDebug(today);
}

int ADDailyCounter::DailyDiamondGet() { return store().getInt(diamondsKey); }
void ADDailyCounter::setDailyDiamondGet(int value) { store().setInt(diamondsKey, value); }
int ADDailyCounter::DailyExtraSpin() { return store().getInt(spinsKey); }
void ADDailyCounter::setDailyExtraSpin(int value) { store().setInt(spinsKey, value); }

}  // namespace adSdk
