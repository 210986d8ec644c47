#include "platform/Window.h"

#include <SDL.h>
#include <malloc.h>
#include <stb_image.h>
#include <stdlib.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace platform {
namespace {

using Kind = Event::Kind;

constexpr int smallestWidth = 320;
constexpr int smallestHeight = 180;
/// Blocks from this size on are mapped from the system one by one, and so given back as soon as they are freed.
constexpr int mappedFrom = 256 * 1024;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_q: return Key::Q;
        default: return std::nullopt;
    }
}

std::optional<MouseButton> buttonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

/// SDL's video subsystem, for as long as a window needs it.
class Video {
public:
    explicit Video(bool offscreen) {
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            // Left to itself SDL falls back to drawing off screen, and the game would run where nobody sees it.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
        }
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
    }

    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

}  // namespace

struct Window::State {
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    /// The finger behind each pointer number from 1.
    std::vector<std::optional<SDL_FingerID>> fingers;
    bool focused = true;

    explicit State(bool offscreen) : video(offscreen) {}

    SDL_Point drawableSize() const {
        SDL_Point size{};
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return size;
    }

    /// `across` and `down` are fractions of the window from its top left.
    Event pointerEvent(Kind kind, int pointer, float across, float down) const {
        const SDL_Point size = drawableSize();
        return {.kind = kind,
                .pointer = pointer,
                .x = across * static_cast<float>(size.x),
                .y = (1 - down) * static_cast<float>(size.y)};
    }

    Event mouseEvent(Kind kind, int x, int y) const {
        SDL_Point size{};
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        const auto fraction = [](int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); };
        return pointerEvent(kind, 0, fraction(x, size.x), fraction(y, size.y));
    }

    std::optional<Event> fingerEvent(Kind kind, const SDL_TouchFingerEvent& touch) {
        auto slot = std::find(fingers.begin(), fingers.end(), touch.fingerId);
        if (slot == fingers.end()) {
            if (kind != Kind::PointerDown) return std::nullopt;
            slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
            if (slot == fingers.end()) slot = fingers.emplace(fingers.end());
            *slot = touch.fingerId;
        }
        if (kind == Kind::PointerUp) slot->reset();
        return pointerEvent(kind, static_cast<int>(slot - fingers.begin()) + 1, touch.x, touch.y);
    }

    std::optional<Event> focusEvent(bool gained) {
        if (focused == gained) return std::nullopt;
        focused = gained;
        return Event{.kind = gained ? Kind::FocusGained : Kind::FocusLost};
    }

    std::optional<Event> windowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                const SDL_Point size = drawableSize();
                return Event{.kind = Kind::Resized, .x = static_cast<float>(size.x), .y = static_cast<float>(size.y)};
            }
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: return focusEvent(false);
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: return focusEvent(true);
            default: return std::nullopt;
        }
    }

    std::optional<Event> translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const auto button = buttonOf(event.button.button);
                if (!button) return std::nullopt;
                Event pressed = mouseEvent(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                                           event.button.x, event.button.y);
                pressed.button = *button;
                return pressed;
            }
            case SDL_MOUSEMOTION: return mouseEvent(Kind::PointerMove, event.motion.x, event.motion.y);
            case SDL_MOUSEWHEEL: return Event{.kind = Kind::Wheel, .y = event.wheel.preciseY};
            case SDL_FINGERDOWN: return fingerEvent(Kind::PointerDown, event.tfinger);
            case SDL_FINGERMOTION: return fingerEvent(Kind::PointerMove, event.tfinger);
            case SDL_FINGERUP: return fingerEvent(Kind::PointerUp, event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const auto key = keyOf(event.key.keysym.sym);
                if (!key || (event.key.repeat && key != Key::Backspace)) return std::nullopt;
                return Event{.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = *key};
            }
            case SDL_TEXTINPUT: return Event{.kind = Kind::Text, .text = event.text.text};
            case SDL_WINDOWEVENT: return windowEvent(event.window);
            case SDL_QUIT: return Event{.kind = Kind::Quit};
            default: return std::nullopt;
        }
    }
};

Window::Window(const WindowOptions& options) : state(std::make_unique<State>(options.hidden)) {
    // The software renderer starts a rasterizer for every core. Past eight, at the sizes a window takes, handing them
    // the tiles costs more processor time than they save on the clock. A setting of the player's own is kept.
    constexpr unsigned mostRasterizers = 8;
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    setenv("LP_NUM_THREADS", std::to_string(std::min(cores, mostRasterizers)).c_str(), 0);
    // A software renderer keeps each picture in one large block. The C library would otherwise raise its threshold to
    // the size of the first one freed, and serve the next pictures from a heap that seldom shrinks again: the memory
    // of every scene's pictures would stay with the game.
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Nothing is drawn into the window with a depth test: figures have a picture of their own, with its own depth. SDL
    // would otherwise ask for one, which a software renderer keeps in memory as large as the window.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags =
        SDL_WINDOW_OPENGL | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    state->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         options.width, options.height, flags));
    if (!state->window) fail("No window with OpenGL ES 3 could be opened");
    state->context.reset(SDL_GL_CreateContext(state->window.get()));
    if (!state->context) fail("The graphics driver does not offer OpenGL ES 3");

    if (!options.hidden) {
        SDL_SetWindowMinimumSize(state->window.get(), smallestWidth, smallestHeight);
        SDL_GL_SetSwapInterval(1);
    }
    setTextEntry(false);
}

Window::~Window() = default;

std::vector<Event> Window::poll() {
    std::vector<Event> events;
    for (SDL_Event raw; SDL_PollEvent(&raw);) {
        if (auto event = state->translate(raw)) events.push_back(std::move(*event));
    }
    return events;
}

int Window::drawableWidth() const { return state->drawableSize().x; }

int Window::drawableHeight() const { return state->drawableSize().y; }

void Window::swap() { SDL_GL_SwapWindow(state->window.get()); }

void Window::setTextEntry(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void Window::setIcon(const std::string& pngFile) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> rgba(stbi_load(pngFile.c_str(), &width, &height, nullptr, 4),
                                                         stbi_image_free);
    if (!rgba) return;
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.get(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(state->window.get(), icon);
    SDL_FreeSurface(icon);
}

bool openUrl(const std::string& url) {
    return (url.starts_with("http://") || url.starts_with("https://")) && SDL_OpenURL(url.c_str()) == 0;
}

void vibrate() {
    constexpr float strength = 0.7f;
    constexpr Uint32 milliseconds = 250;
    static SDL_Haptic* const motor = [] {
        SDL_Haptic* first =
            SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
        return first && SDL_HapticRumbleInit(first) == 0 ? first : nullptr;
    }();
    if (motor) SDL_HapticRumblePlay(motor, strength, milliseconds);
}

}  // namespace platform
