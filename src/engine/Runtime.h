#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/core/World.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "platform/Config.h"
#include "platform/Http.h"
#include "platform/SettingsStore.h"

namespace platform {
class AudioDevice;
class Window;
}  // namespace platform

struct RuntimeOptions {
    /// Searched in order.
    std::vector<std::string> assetFolders = {};
    /// Without one, nothing is read from or written to disk.
    std::string dataFolder = {};
    std::vector<SceneEntry> scenes = {};
    std::uint64_t seed = 1;
    glm::ivec2 screenSize{1280, 720};
    /// The simulation runs without either.
    platform::Window* window = nullptr;
    platform::AudioDevice* audio = nullptr;
};

/// The running engine; there is one at a time. Whoever hosts it hands it events and asks for frames.
/// Game code never names it, but uses the free functions and namespaces of the other headers.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    static Runtime& current() { return *running; }

    void handle(const platform::Event& event);
    /// Runs one frame, with `draw` at its place in it; nothing while the application is paused.
    void frame(const std::function<void()>& draw = {});
    bool paused() const { return paused_; }
    /// Tells the components, lets requests finish and waits for the disk.
    void quit();

    void requestScene(SceneEntry scene) { nextScene_ = std::move(scene); }
    /// Happens by itself at the end of a frame; a host calls it for the first scene.
    void loadRequestedScene();
    const SceneEntry& scene() const { return scene_; }
    glm::ivec2 screenSize() const { return screenSize_; }
    /// Where a point of the picture lies in the window.
    Vec2 windowPoint(Vec2 screenPoint) const;
    void adopt(Service*& slot, std::unique_ptr<Service> service);

    RuntimeOptions options;
    TypeTable types;
    platform::SettingsStore store;
    platform::Config config;
    platform::HttpClient http;
    FrameClock clock;
    RandomStream gameStream, decorStream;
    InputQueue input;
    World world;
    Scheduler scheduler{clock};
    bool quitRequested = false;

private:
    void setPaused(bool paused);
    /// Window pixels to a picture pixel.
    float zoom() const;
    void destroyDoomed();
    void tellServices(void (Service::*hook)());
    void warnOnceIfNotSaving();
    /// Logs what the files have told, and shows the player, one at a time, what is meant for the player.
    void passOnNotices();

    static inline Runtime* running = nullptr;

    std::vector<std::pair<Service**, std::unique_ptr<Service>>> services_;
    SceneEntry scene_{-1, "", ""};
    std::optional<SceneEntry> nextScene_;
    /// The scene keeps the size it was laid out for; the next one takes the window's, or the narrowest shape laid out
    /// for as wide as the window.
    glm::ivec2 screenSize_, windowSize_;
    bool paused_ = false, warnedOfSaving_ = false;
    std::deque<std::string> noticesToShow_;
};
