/*
 * Plays the game inside this process, frame by frame. Input calls become platform events handed to
 * the game, and step() runs the frames that see them. A tap by name goes from the live colliders
 * through the cameras to a screen point where the wanted collider is the topmost one, and waits
 * until that point holds still. Taps and drags are built from press(), move() and release() with
 * frames in between, and share the last pointer position.
 */
#include "driver/Driver.h"

#include <utility>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "platform/Window.h"

namespace {

using Kind = platform::Event::Kind;

/// A collider that moves fewer pixels than this in a frame counts as at rest.
constexpr float restingPixels = 2;

// Rounds to the nearest frame, so a time under half a frame gives 0 and step() then runs nothing.
int framesIn(float seconds) { return static_cast<int>(std::lround(seconds * Time::framesPerSecond)); }

// Tries nine points, the centre first and then those on the quarter lines, and takes the first
// where this very box is picked. When only the centre is covered, the next try at a quarter of the
// width and half the height succeeds. A box that is free only along its outer edge counts as
// covered.
std::optional<Vec2> uncoveredPoint(const BoxCollider& box, const Camera& camera) {
    const Rect bounds = box.bounds();
    for (const float y : {0.5f, 0.25f, 0.75f}) {
        for (const float x : {0.5f, 0.25f, 0.75f}) {
            const Vec2 point = camera.worldToScreen(bounds.min + bounds.size() * Vec2(x, y));
            if (Camera::pickTopmost(point) == &box) return point;
        }
    }
    return std::nullopt;
}

/// FNV-1a.
struct Hasher {
    // The cast keeps bytes above 127 from being sign-extended, which would flip the upper bits of
    // the value as well.
    void add(std::string_view bytes) {
        for (const char byte : bytes) value = (value ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }

    // Goes down the tree depth first, so the order of siblings counts too. The pose is local and
    // hashed bit by bit: moving a parent changes its own numbers and not its children's, and 0 and
    // -0 differ.
    void add(const Object& object) {
        const Vec3 p = object.localPosition(), s = object.localScale();
        const Quat r = object.localRotation();
        const float pose[] = {p.x, p.y, p.z, s.x, s.y, s.z, r.x, r.y, r.z, r.w, object.activeSelf() ? 1.f : 0.f};
        add(object.name());
        add({reinterpret_cast<const char*>(pose), sizeof pose});
        for (const Object* child : object.children()) add(*child);
    }

    std::uint64_t value = 0xcbf29ce484222325;
};

}  // namespace

Driver::Driver(const Options& options)
    : game_(makeGame({.assetFolders = {TEST_ASSET_DIR},
                      .dataFolder = options.dataFolder,
                      .seed = options.seed,
                      .screenSize = options.size})) {}

// Defined here because deleting through the unique_ptr members needs the complete types, which the
// header only declares. The game goes before the window, being declared after it.
Driver::~Driver() = default;

void Driver::boot() {
    static bool booted = false;
    // The flag is set before the boot, so a second call throws even when the first one failed
    // halfway.
    if (std::exchange(booted, true)) throw Error("the game boots once in a process; run tests through ctest");
    ::boot(*game_);
}

void Driver::openScene(std::string_view file) {
    Scenes::loadFile(file);
    game_->loadRequestedScene();
    step();
}

void Driver::step(int frames) {
    for (int i = 0; i < frames && !game_->quitRequested; ++i) {
        // A real server answers in real time, so frames slow down to that while a request is out.
        if (game_->http.busy()) game_->http.poll(1000 / Time::framesPerSecond);
        if (!watch) {
            game_->frame();
            continue;
        }
        watch->begins();
        game_->frame([this] { watch->draw(); });
        watch->ends();
    }
}

void Driver::run(float seconds) { step(framesIn(seconds)); }

bool Driver::runUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after each one: two frames allow three
    // tests. Once the game has asked to quit, step() runs nothing, yet the count still goes down
    // and ends the loop.
    for (int left = framesIn(seconds); !condition(); step())
        if (left-- == 0) return false;
    return true;
}

void Driver::send(const platform::Event& event) {
    // Points are the picture's pixels, and the window may be of another shape.
    platform::Event inWindow = event;
    // The wheel uses y for its turn and not for a place, so only pointer events are converted.
    if (event.kind == Kind::PointerDown || event.kind == Kind::PointerMove || event.kind == Kind::PointerUp) {
        const Vec2 point = game_->windowPoint({event.x, event.y});
        inWindow.x = point.x;
        inWindow.y = point.y;
    }
    game_->handle(inWindow);
}

void Driver::press(Vec2 point, int pointer) {
    // Kept in the picture's pixels, since release() passes it through send(), which converts it
    // then.
    pointer_ = point;
    send({.kind = Kind::PointerDown, .pointer = pointer, .x = point.x, .y = point.y});
}

void Driver::move(Vec2 point, int pointer) {
    pointer_ = point;
    send({.kind = Kind::PointerMove, .pointer = pointer, .x = point.x, .y = point.y});
}

void Driver::release(int pointer) {
    send({.kind = Kind::PointerUp, .pointer = pointer, .x = pointer_.x, .y = pointer_.y});
}

void Driver::tapAt(Vec2 point, int heldFrames) {
    press(point);
    step(heldFrames);
    release();
    // A release that came with its press is seen a frame after it.
    step(heldFrames == 0 ? 2 : 1);
}

void Driver::tap(std::string_view name, float patience, int heldFrames) {
    std::optional<Vec2> point;
    // Needs a point in two tests running, so at least one frame passes before the tap. A shift of
    // 1.5 pixels passes and one of 2 does not. When a cover moves and another point of the box is
    // chosen, that counts as movement too.
    const auto atRest = [&] {
        const std::optional<Vec2> before = std::exchange(point, reach(name));
        return before && point && glm::distance(*before, *point) < restingPixels;
    };
    if (!runUntil(atRest, patience))
        throw Error(fmt::format("\"{}\" did not come into reach in scene \"{}\"", name, Scenes::name()));
    tapAt(*point, heldFrames);
}

void Driver::drag(Vec2 from, Vec2 to, float seconds) {
    press(from);
    step();
    // Makes at least one move, so the pointer arrives at the end even in zero seconds. Over four
    // frames it goes to 1/4, 2/4, 3/4 and the whole way, and the release happens there.
    for (int frame = 1, frames = std::max(framesIn(seconds), 1); frame <= frames; ++frame) {
        move(lerpClamped(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    release();
    step();
}

void Driver::key(platform::Key key) {
    send({.kind = Kind::KeyDown, .key = key});
    step(tapFrames);
    send({.kind = Kind::KeyUp, .key = key});
    step();
}

// Takes the first match that can be reached, so a covered namesake does not stand in the way of a
// free one.
std::optional<Vec2> Driver::reach(std::string_view name) const {
    for (const BoxCollider* box : BoxCollider::allLive())
        if (box->object().pathEndsIn(name))
            if (const auto point = reach(*box)) return point;
    return std::nullopt;
}

std::optional<Vec2> Driver::reach(const BoxCollider& box) {
    for (const Camera* camera : Camera::all())
        if (const auto point = camera->sees(box.object()) ? uncoveredPoint(box, *camera) : std::nullopt) return point;
    return std::nullopt;
}

Object& Driver::object(std::string_view path) const {
    if (Object* active = findObject(path)) return *active;
    // The index goes by the last part of the path: for "Shop/Buy" it is asked for "Buy", and the
    // whole path is checked afterwards. Without a slash, npos + 1 wraps to 0 and the whole name is
    // used.
    for (Object* candidate : game_->world.byName.find(path.substr(path.rfind('/') + 1)))
        if (candidate->pathEndsIn(path)) return *candidate;
    throw Error(fmt::format("there is no \"{}\" in scene \"{}\"", path, Scenes::name()));
}

std::uint64_t Driver::hash() const {
    Hasher hasher;
    for (const Object* root : rootObjects()) hasher.add(*root);
    for (const std::string& key : store().keys()) hasher.add(key + "=" + store().asText(key).value_or(""));
    return hasher.value;
}

void Driver::draw() {
    const glm::ivec2 size = game_->options.screenSize;
    // Made at the first drawing, so a run that draws nothing opens no window.
    if (!window_)
        window_ = std::make_unique<platform::Window>(
            platform::WindowOptions{.width = size.x, .height = size.y, .hidden = true});
    service<Graphics>().draw(size.x, size.y);
}

void Driver::shot(const std::string& file) {
    // Must come first, as it also makes the window whose size is read next.
    draw();
    service<Graphics>().savePng(file, window_->drawableWidth(), window_->drawableHeight());
}
