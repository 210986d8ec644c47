/*
 * Passes calls from game code on to the current Runtime, so a caller needs no handle to it. What
 * acts on the platform happens only when the options hold a window.
 */
#include "engine/core/Application.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/text/Toast.h"
#include "platform/Window.h"

platform::SettingsStore& store() { return Runtime::current().store; }
const platform::Config& config() { return Runtime::current().config; }
platform::HttpClient& http() { return Runtime::current().http; }

namespace Application {

void quit() { Runtime::current().quitRequested = true; }
const std::string& dataFolder() { return Runtime::current().options.dataFolder; }

void openUrl(const std::string& url) {
    logDebug("opening " + url);
    // Without a window the address is only logged. A failure goes to the debug log, so it does not
    // count as a defect of the game.
    if (Runtime::current().options.window && !platform::openUrl(url)) logDebug("the address could not be opened");
}

void vibrate() {
    if (Runtime::current().options.window) platform::vibrate();
}

void setTextEntry(bool on) {
    // The input state follows the request even when there is no window to tell.
    Runtime::current().input.textEntry = on;
    if (platform::Window* window = Runtime::current().options.window) window->setTextEntry(on);
}

void toast(std::string_view text) { Toast::show(text); }

}  // namespace Application

int Screen::width() { return Runtime::current().screenSize().x; }
int Screen::height() { return Runtime::current().screenSize().y; }
