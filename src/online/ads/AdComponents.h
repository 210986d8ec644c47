#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "online/ads/AdTypes.h"
#include "ui/EventSystem.h"

class Camera;
class TextMesh;
template <class T>
class Type;

namespace adSdk {

/// Asks for an interstitial or a banner when its object is enabled: the first time, and then every `Interval`-th time.
/// A banner goes again when the object is disabled.
class ADComponent : public Component {
public:
    static void describe(Type<ADComponent>& type);

    ADType adType = ADType::None;
    bool dontDestroyOnload = false;
    int Interval = 1;
    SubScenePortal scene = SubScenePortal::Undefined;

    void SwitchBannerPosition(BannerAdPosition position);

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;

    /// Enablings until the next request.
    int init = 0;
};

/// Shows the rewarded badge of its screen when enabled, and when the game comes back from a pause.
class StatComponent : public Component {
public:
    static void describe(Type<StatComponent>& type);

    SubScenePortal gameScene = SubScenePortal::Undefined;

private:
    void onEnable() override;
    void onApplicationPause(bool paused) override;
};

/// Leaves a strip as high as a banner at the bottom of its camera's picture while a banner shows there, and gives the
/// strip back to the picture when it goes. What lies above the strip stays where it is on screen either way.
class AjustBannerRect : public Component {
public:
    static void describe(Type<AjustBannerRect>& type);

    int BannerHeightInDp = 50;

private:
    void onStart() override;
    void onLateUpdate() override;
    void keepRoom(bool room);

    Ref<Camera> camera;
    /// The camera's half height and place as the scene has them: its view above the strip.
    float roomSize = 0, roomY = 0;
    bool roomKept = false;
};

/// Fires a named event of the ad layer when clicked, with `rewardType` as the placement.
class ButtonOnInvokeEvent : public Component, public PointerClickHandler {
public:
    static void describe(Type<ButtonOnInvokeEvent>& type);

    void onPointerClick(const PointerEvent& event) override;

    std::string EventName;
    int rewardType = -1;
};

/// A message with up to three buttons, from the "ads/Dialog" template, or a toast when the ad manager says so.
class CommonDialog : public Component {
public:
    static void showDialog(const std::string& message, std::function<void()> ok = {}, std::function<void()> no = {},
                           std::function<void()> cancel = {});

    static inline Ref<CommonDialog> instance;

private:
    void onAwake() override;
};

/// Two counters that go back to 20 and 10 on the first `Init` of each day.
class ADDailyCounter {
public:
    static void Init();
    static int DailyDiamondGet();
    static void setDailyDiamondGet(int value);
    static int DailyExtraSpin();
    static void setDailyExtraSpin(int value);
};

}  // namespace adSdk
