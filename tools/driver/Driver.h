#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "platform/Event.h"

class BoxCollider;
class Runtime;
namespace platform {
class Window;
}

/// Plays the real game with no window, no sound device and no waiting. What fails throws.
/// Class-wide fields outlive a game, so a process boots only once.
class Driver {
public:
    struct Options {
        /// Without one, nothing is stored on disk.
        std::string dataFolder = {};
        std::uint64_t seed = 1;
        glm::ivec2 size{1280, 720};
    };

    explicit Driver(const Options& options);
    ~Driver();

    Runtime& game() const { return *game_; }
    /// Sees each frame begin and end, and draws it at its place in the frame, as a window of the game's does.
    struct FrameWatch {
        virtual ~FrameWatch() = default;
        virtual void begins() {}
        virtual void draw() {}
        virtual void ends() {}
    };
    /// The watch must outlive its frames.
    FrameWatch* watch = nullptr;
    void boot();
    /// Loads a file of assets/scenes or tests/assets/scenes, and runs its first frame.
    void openScene(std::string_view file);

    /// No frames run once the game has asked to quit.
    void step(int frames = 1);
    void run(float seconds);
    /// Runs until `condition` holds; false when `seconds` pass first.
    bool runUntil(const std::function<bool()>& condition, float seconds = 30);

    // These only queue an event, which the next frame sees. Points are pixels from the bottom left.
    void press(Vec2 point, int pointer = 0);
    void move(Vec2 point, int pointer = 0);
    void release(int pointer = 0);
    void send(const platform::Event& event);

    // These run the frames they need. A tap held for no frames is a quick click: its press and release arrive together.
    static constexpr int tapFrames = 3;
    void tapAt(Vec2 point, int heldFrames = tapFrames);
    /// Waits for the collider with that name or path to be in view, uncovered and at rest.
    void tap(std::string_view name, float patience = 10, int heldFrames = tapFrames);
    void drag(Vec2 from, Vec2 to, float seconds);
    void key(platform::Key key);

    /// A screen point at which a tap would land on that collider now.
    std::optional<Vec2> reach(std::string_view name) const;
    static std::optional<Vec2> reach(const BoxCollider& box);
    /// The object with that name or path: an active one if there is any.
    Object& object(std::string_view path) const;
    /// Of every object's pose and the stored keys.
    std::uint64_t hash() const;

    /// Draws the current frame off screen.
    void draw();
    void shot(const std::string& file);

private:
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<Runtime> game_;
    Vec2 pointer_{0};
};
