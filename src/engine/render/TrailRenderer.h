#pragma once

#include "engine/render/Renderer.h"

/// A ribbon along the way its object has come.
class TrailRenderer : public Renderer {
public:
    static void describe(Type<TrailRenderer>& type);

    Rect bounds() const override;

    /// Seconds that a point of the ribbon lasts; at 0 there is none.
    float time = 0;
};
