#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "platform/Config.h"
#include "platform/SettingsStore.h"

namespace platform {
class HttpClient;
}

/// The stored keys.
platform::SettingsStore& store();
/// The player's settings file.
const platform::Config& config();
/// Polled at the beginning of each frame; quitting gives requests in flight a moment to finish.
platform::HttpClient& http();

namespace Application {

/// Ends the game after this frame.
void quit();
const std::string& dataFolder();
void openUrl(const std::string& url);
void vibrate();
/// While on, typed text arrives in `InputState::typed`.
void setTextEntry(bool on);
/// Shows a short notice over whatever is on screen.
void toast(std::string_view text);

}  // namespace Application

/// The picture the scene was laid out for, in pixels. Pointer positions count from its bottom left.
namespace Screen {

int width();
int height();
inline Vec2 size() { return {width(), height()}; }
inline float aspect() { return size().x / size().y; }

}  // namespace Screen
