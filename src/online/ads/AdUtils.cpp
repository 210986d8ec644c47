/*
 * Gives the ad layer its small device services over the Java bridge: toasts, asset text, pixel
 * conversion, string maps and analytics events. Each call looks up what it needs on the spot, so
 * nothing from the device is cached between calls. The analytics methods go to one Java class by
 * name, and the two that carry parameters first turn them into a Java map.
 */
#include "online/ads/AdUtils.h"

#include "engine/core/Log.h"

namespace adSdk {

using platform::BridgeObject;
using platform::CallbackProxy;
namespace bridge = platform::bridge;

namespace {

constexpr int lengthLong = 1;

}  // namespace

// Does nothing without a current activity, since the toast needs one as its context.
void AdUtils::MakeToast(const std::string& info) {
    const auto activity = bridge::currentActivity();
    if (!activity) return;
    // The activity and the text are captured by value because the runnable may run after this
    // function has returned.
    const auto show = [activity, info](const platform::BridgeArgs&) {
        const auto toast = platform::as<std::shared_ptr<BridgeObject>>(
            bridge::callStatic("android.widget.Toast", "makeText", {activity, info, lengthLong}));
        if (toast) toast->call("show");
    };
    activity->call("runOnUiThread", {std::make_shared<CallbackProxy>(
                                        "java.lang.Runnable",
                                        std::map<std::string, CallbackProxy::Handler, std::less<>>{{"run", show}})});
}

// The text comes back as the return value of this very call; there is no callback to wait for.
std::string AdUtils::LoadFileAsync(const std::string& path) {
    return platform::as<std::string>(bridge::callStatic("com.pavk.common.CommonUtils", "GetTxtFromAssets", {path}));
}

// Walks from the activity to its resources to their display metrics. A link that is missing yields
// 1, so the conversions then treat one dp as one pixel.
float AdUtils::density() {
    const auto activity = bridge::currentActivity();
    const auto resources =
        activity ? platform::as<std::shared_ptr<BridgeObject>>(activity->call("getResources")) : nullptr;
    const auto metrics =
        resources ? platform::as<std::shared_ptr<BridgeObject>>(resources->call("getDisplayMetrics")) : nullptr;
    return metrics ? platform::as<float>(metrics->field("density"), 1.f) : 1.f;
}

// The half only rounds once the caller cuts the result to an integer: at density 2.75, 10 dp give
// 27.5 + 0.5 = 28.
float AdUtils::DP2PX(int dpValue) { return density() * static_cast<float>(dpValue) + 0.5f; }

// At density 2.75, 28 pixels give about 10.18 + 0.5 = 10.68, which cuts back to 10.
float AdUtils::PX2DP(int pxValue) { return static_cast<float>(pxValue) / density() + 0.5f; }

// Returns null when the Java map could not be created; an empty input gives an empty Java map.
std::shared_ptr<BridgeObject> AdUtils::Dictionary2JavaMap(const std::map<std::string, std::string>& values) {
    auto table = bridge::create("java.util.HashMap");
    if (table)
        for (const auto& [key, value] : values) table->call("put", {key, value});
    return table;
}

void AdUtils::Log(std::string_view message) {
    if (debug) logDebug(message);
}

FlurryUtils& FlurryUtils::Instance() {
    // Built on the first call and shared from then on.
    static FlurryUtils instance;
    return instance;
}

void FlurryUtils::LogEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) {
    bridge::callStatic(utilClass, "LogEvent", {eventName, AdUtils::Dictionary2JavaMap(parameters)});
}

void FlurryUtils::EndTimeEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) {
    bridge::callStatic(utilClass, "EndTimeEvent", {eventName, AdUtils::Dictionary2JavaMap(parameters)});
}

void FlurryUtils::SessionStart() { bridge::callStatic(utilClass, "SessionStart"); }
void FlurryUtils::SessionEnd() { bridge::callStatic(utilClass, "SessionEnd"); }
void FlurryUtils::LevelStart(const std::string& level) { bridge::callStatic(utilClass, "LevelStart", {level}); }
void FlurryUtils::LevelEnd(const std::string& level) { bridge::callStatic(utilClass, "LevelEnd", {level}); }

}  // namespace adSdk
