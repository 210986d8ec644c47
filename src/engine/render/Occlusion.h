#pragma once

#include <vector>

#include "engine/render/ScreenQuad.h"

/// Where a picture is wholly opaque: it is cut into upright strips of equal width, each with one solid stretch.
struct SolidParts {
    /// Texture coordinates of the picture's left edge and of its width.
    float left = 0, width = 1;
    /// The least and the greatest v of each strip.
    std::vector<Vec2> strips;
};

/// Cuts away what opaque parts of later quads will paint over, such as the sky behind the hills and the hills behind
/// the ground: a software renderer's time goes by the pixel. Only large, upright quads take part.
void trimHidden(std::vector<ScreenQuad>& quads, glm::ivec2 viewport);
