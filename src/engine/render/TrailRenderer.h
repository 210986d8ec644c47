#pragma once

#include <deque>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// A ribbon along the way its object has come.
class TrailRenderer : public Renderer {
public:
    static void describe(Type<TrailRenderer>& type);

    /// Forgets the way so far, e.g. after a jump to another place.
    void clear() { points_.clear(); }

    Rect bounds() const override;
    void draw(Canvas& canvas) const override;

    /// Seconds that a point of the ribbon lasts; at 0 there is none.
    float time = 0;

private:
    struct Point {
        Vec2 position;
        float born;
    };

    void onLateUpdate() override;
    void onDisable() override { clear(); }

    /// Without one the ribbon is plain, with soft edges.
    Sprite image_;
    float width_ = 1, endWidth_ = 0;
    Color endColor_{1, 1, 1, 0};
    bool additive_ = false;
    /// In the world, oldest first.
    std::deque<Point> points_;
};
