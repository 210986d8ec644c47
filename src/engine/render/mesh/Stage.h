#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Sprite.h"

class Canvas;

/// A picture with depth, finer than the screen, on which one figure at a time is drawn. Only the figures pay for
/// their smooth edges this way, and each lies among the sprites like one of them.
class Stage {
public:
    Stage();
    ~Stage();

    /// Sends what is drawn next to an empty stage that holds the part of `area` within `view`, at `scale` screen pixels
    /// to the unit. False when there is none.
    bool open(const Rect& area, const Rect& view, float scale);
    /// What the open stage holds, in world units; its edges lie between the screen's pixels.
    const Rect& area() const { return area_; }
    /// Goes back to the canvas and lays the picture on it.
    void close(Canvas& canvas, float opacity);
    /// Goes back to the canvas, and gives the picture instead.
    Sprite closeAndKeep();
    /// The size of the picture in texels, of which each opening uses a part.
    glm::ivec2 capacity() const { return capacity_; }

private:
    void leave();
    void reserve(glm::ivec2 size);

    ShaderProgram program_;
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0, noVertices_ = 0;
    glm::ivec2 capacity_{0}, used_{0};
    /// The largest part used since that frame.
    glm::ivec2 roomiest_{0};
    std::int64_t measuredFrom_ = 0;
    int greatestSize_ = 0;
    Rect area_;

    int outerFramebuffer_ = 0;
    std::array<int, 4> outerViewport_{}, outerScissor_{};
    bool outerScissorOn_ = false;
};
