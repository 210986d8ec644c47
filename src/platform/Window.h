#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace platform {

struct WindowOptions {
    std::string title = "Marrowvale";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Draws off screen and needs no display: for taking pictures.
    bool hidden = false;
};

/// A resizable window whose OpenGL ES 3 context, with no depth buffer, is current for as long as it lives.
class Window {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// What happened since the last call. The window starts as focused; FocusLost and FocusGained alternate.
    std::vector<Event> poll();
    int drawableWidth() const;
    int drawableHeight() const;
    /// Shows what was drawn. It may not wait for the display, so the caller keeps its own pace.
    void swap();
    /// Text events arrive only while this is on.
    void setTextEntry(bool on);
    void setIcon(const std::string& pngFile);

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Shows an http or https address in the player's browser. Any other address is refused.
bool openUrl(const std::string& url);

/// A short buzz, on a machine that has something to buzz with.
void vibrate();

}  // namespace platform
