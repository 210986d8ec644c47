#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Bridge.h"

namespace adSdk {

/// What the ad layer asks of the device.
class AdUtils {
public:
    /// A long toast; from any thread.
    static void MakeToast(const std::string& info);
    /// A text file of the game's assets, read through the device's side; nothing when it cannot be read.
    static std::string LoadFileAsync(const std::string& path);
    static void SetDebug(bool value) { debug = value; }
    /// Density-independent pixels to pixels and back, half a pixel up.
    static float DP2PX(int dpValue);
    static float PX2DP(int pxValue);
    static std::shared_ptr<platform::BridgeObject> Dictionary2JavaMap(const std::map<std::string, std::string>& values);
    /// Only while `debug` is on.
    static void Log(std::string_view message);

    static inline bool debug = false;

private:
    static float density();
};

/// The analytics service, through the device's side.
class FlurryUtils {
public:
    static FlurryUtils& Instance();

    void LogEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters);
    void EndTimeEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters);
    void SessionStart();
    void SessionEnd();
    void LevelStart(const std::string& level);
    void LevelEnd(const std::string& level);

private:
    std::string utilClass = "com.pavk.flurry.FlurryUtils";
};

}  // namespace adSdk
