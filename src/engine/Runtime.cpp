/*
 * Owns the engine's state and fixes the order in which everything happens in a frame. The host
 * passes events to handle() and calls frame(), which advances time, requests, services, physics,
 * input, hooks and poses, then draws, frees doomed objects and changes scene. The picture's size
 * and the window's are kept apart, and zoom() links them for input and drawing positions. Services
 * are created on demand, owned here in order of creation, and released in reverse.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Components.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/physics/Components.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Components.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/text/Toast.h"
#include "platform/AudioDevice.h"
#include "platform/Notices.h"

namespace {

constexpr auto requestGraceAtQuit = std::chrono::seconds(2);
constexpr int requestPollMilliseconds = 5;

// Keeps one failing step from ending the whole frame. Only exceptions derived from std::exception
// are caught.
void logFailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        logError(error.what());
    }
}

/// The narrowest shape that the screens are laid out for. A narrower window shows the picture of this shape, as wide as
/// the window, with bars above and below.
constexpr float narrowestAspect = 4.f / 3;

// A 1280x720 window is wide enough and is returned as it is. A 600x800 one is narrower than 4:3,
// so the picture becomes 600x450.
glm::ivec2 laidOutFor(glm::ivec2 window) {
    if (static_cast<float>(window.x) >= static_cast<float>(window.y) * narrowestAspect) return window;
    return {window.x, std::max(1, static_cast<int>(std::lround(static_cast<float>(window.x) / narrowestAspect)))};
}

}  // namespace

// The initialisers read `options`, not `chosen`, which has been moved from; this works because
// `options` is declared before the other members. The inverted seed gives decoration its own
// stream, so its draws do not shift those of the game stream.
Runtime::Runtime(RuntimeOptions chosen)
    : options(std::move(chosen)),
      gameStream(options.seed),
      decorStream(~options.seed),
      screenSize_(laidOutFor(options.screenSize)),
      windowSize_(options.screenSize) {
    running = this;
    if (!options.dataFolder.empty()) {
        // Every path made from it then names the same files, whatever folder the game works in later.
        std::error_code ignored;
        std::filesystem::path folder = std::filesystem::absolute(options.dataFolder, ignored).lexically_normal();
        // A trailing slash leaves an empty last name: "/tmp/save/" becomes "/tmp/save". If
        // absolute() fails the path is empty, and the folder stays as it was given.
        if (!folder.empty() && folder.filename().empty()) folder = folder.parent_path();
        if (!folder.empty()) options.dataFolder = folder.string();
        store = platform::SettingsStore(options.dataFolder);
        config = platform::Config::load(options.dataFolder);
    }
    types.add<AudioSource>("AudioSource");
    types.add<BoxCollider>("BoxCollider");
    types.add<Toast>("Toast");
    addAnimationTypes(types);
    addPhysicsTypes(types);
    addRenderTypes(types);
}

// Objects go first, while the services they may use still exist. Each service leaves the list
// before it is destroyed, and its slot is cleared only afterwards. `running` is reset last, so
// current() still works in all these destructors.
Runtime::~Runtime() {
    world.doomScene(true);
    destroyDoomed();
    while (!services_.empty()) {
        auto [slot, service] = std::move(services_.back());
        services_.pop_back();
        service.reset();
        *slot = nullptr;
    }
    running = nullptr;
}

// make() finishes before adopt() is called. A service that asks for another in its constructor
// therefore stands after it in the list and is destroyed before it.
void createService(Service*& slot, std::unique_ptr<Service> (*make)()) { Runtime::current().adopt(slot, make()); }

void Runtime::adopt(Service*& slot, std::unique_ptr<Service> service) {
    slot = service.get();
    services_.emplace_back(&slot, std::move(service));
}

// One service's failure does not keep the hook from the others. A service added during the loop is
// told in the same pass, and growth of the vector does not move the services themselves.
void Runtime::tellServices(void (Service::*hook)()) {
    // By index: one service may make another.
    for (std::size_t i = 0; i < services_.size(); ++i) logFailureOf([&] { (*services_[i].second.*hook)(); });
}

void Runtime::handle(const platform::Event& event) {
    using Kind = platform::Event::Kind;
    switch (event.kind) {
        case Kind::Quit: quitRequested = true; break;
        case Kind::FocusLost: setPaused(true); break;
        case Kind::FocusGained: setPaused(false); break;
        // Only the window's size changes here; the picture keeps its own until the next scene. At
        // least 1 keeps zoom() above zero, as input positions are divided by it.
        case Kind::Resized: windowSize_ = glm::max(glm::ivec2(event.x, event.y), 1); break;
        default:
            // The inverse of windowPoint(). With a 1280x720 picture in a 1280x960 window the zoom
            // is 1 and the bars are 120 high, so window point (0, 120) becomes (0, 0).
            if (!paused_)
                input.push(event,
                           (Vec2(event.x, event.y) - Vec2(windowSize_) / 2.f) / zoom() + Vec2(screenSize_) / 2.f);
    }
}

float Runtime::zoom() const {
    // The picture is centred in the window, as large as fits.
    const Vec2 window = windowSize_, screen = screenSize_;
    return std::min(window.x / screen.x, window.y / screen.y);
}

Vec2 Runtime::windowPoint(Vec2 screenPoint) const {
    return (screenPoint - Vec2(screenSize_) / 2.f) * zoom() + Vec2(windowSize_) / 2.f;
}

void Runtime::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // Input events are dropped during a pause, so a key let go then would otherwise seem held
    // afterwards.
    input.releaseAll();
    if (options.audio) options.audio->setPaused(paused);
    world.tellPaused(paused);
}

void Runtime::frame(const std::function<void()>& draw) {
    if (paused_) return;
    clock.tick();
    http.poll();
    tellServices(&Service::onFrame);
    warnOnceIfNotSaving();
    passOnNotices();

    world.runStartHooks();
    // At time scale 0 the physics hooks, the step and whatever waits for it are skipped, while
    // update, animate and late hooks still run.
    if (clock.scale > 0) {
        world.runPhysicsStepHooks();
        logFailureOf([] { Physics2D::step(Time::delta()); });
        scheduler.runWaitingFor(Wait::For::PhysicsStep);
    }
    input.beginFrame(screenSize_);
    world.runUpdateHooks();
    scheduler.runDue();
    world.runAnimateHooks();
    world.runLateHooks();
    // After all hooks, so that a clip begun in any of them is posed before the picture is drawn.
    ClipPlayer::applyPendingPoses();
    if (draw) logFailureOf(draw);
    scheduler.runWaitingFor(Wait::For::EndOfFrame);
    destroyDoomed();
    loadRequestedScene();
}

// The order matters: objects are deactivated and the scheduler swept while the doomed are still in
// memory, and only then are they freed.
void Runtime::destroyDoomed() {
    world.deactivateDoomed(clock.gameSeconds);
    scheduler.sweep();
    world.freeDoomed();
}

void Runtime::loadRequestedScene() {
    if (!nextScene_) return;
    // The request is cleared before loading, so a failed load is not tried again every frame, and
    // a scene requested while this one is built is kept for later.
    SceneEntry next = *std::exchange(nextScene_, std::nullopt);
    logFailureOf([&] {
        // Read before the old scene is doomed: if the file cannot be read, the exception leaves
        // the old scene running.
        const Element scene = Resources::expanded("scenes/" + next.file + ".xml");
        world.doomScene(false);
        destroyDoomed();
        scene_ = std::move(next);
        // Must precede the build, which lays the scene out for this size.
        screenSize_ = laidOutFor(windowSize_);
        SceneBuilder::build(scene);
    });
    tellServices(&Service::onSceneLoaded);
}

void Runtime::warnOnceIfNotSaving() {
    if (warnedOfSaving_ || !store.failing()) return;
    // Set before the toast, so a toast that fails is not tried again each frame.
    warnedOfSaving_ = true;
    logFailureOf([] { Application::toast("Progress is not being saved: the data folder cannot be written."); });
}

void Runtime::passOnNotices() {
    for (platform::Notice& notice : platform::takeNotices()) {
        logDebug(notice.log);
        if (!notice.player.empty()) noticesToShow_.push_back(std::move(notice.player));
    }
    if (noticesToShow_.empty() || Toast::showing()) return;
    logFailureOf([&] { Application::toast(noticesToShow_.front()); });
    // Removed even if showing it failed, so one bad notice cannot hold up the rest.
    noticesToShow_.pop_front();
}

void Runtime::quit() {
    world.tellQuit();
    tellServices(&Service::onQuit);
    // One grace for all that is still out. Services go on too, since one answer may lead to the next request.
    const auto waiting = [&] {
        return http.busy() || std::ranges::any_of(services_, [](const auto& made) { return made.second->waiting(); });
    };
    const auto deadline = std::chrono::steady_clock::now() + requestGraceAtQuit;
    // Polls at least once, even with nothing waiting, and stops after two seconds at the latest.
    // The flush comes last, to include what late answers have stored.
    do {
        http.poll(requestPollMilliseconds);
        tellServices(&Service::onFrame);
    } while (waiting() && std::chrono::steady_clock::now() < deadline);
    store.flush();
}
