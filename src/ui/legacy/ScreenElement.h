#pragma once

#include "engine/core/Component.h"

/// Lays out the sprite or text of its object in screen pixels, before the main camera.
class ScreenElement : public Component {
public:
    static void describe(Type<ScreenElement>& type);

    /// In pixels from the bottom left.
    Rect screenRect() const;

    /// Its place, in fractions of the screen.
    Vec2 point{0.5f};
    /// Its rectangle, in pixels from that place. A sprite fills it, and a text stands in its middle.
    Rect inset;
    /// In pixels.
    int fontSize = 24;

private:
    void onLateUpdate() override;
};
