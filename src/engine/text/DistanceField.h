#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

struct FT_Outline_;

/// How far each pixel is from a glyph's edge: the middle value on it, more inside, and 0 at `reach` pixels outside.
struct DistanceField {
    static constexpr int reach = 15;

    /// The outline is in pixels. Its strokes are made `weight` pixels bolder on each side.
    DistanceField(FT_Outline_& outline, float weight);

    /// The bottom left corner, from the glyph's origin.
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
    /// Bottom row first.
    std::vector<std::uint8_t> values;
};
