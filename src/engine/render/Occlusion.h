#pragma once

#include <memory>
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
/// the ground: a software renderer's time goes by the pixel. Only large, upright quads take part. Lists of quads are
/// given from the last drawn to the first, so that what one camera draws can hide what an earlier one drew.
class Occlusion {
public:
    explicit Occlusion(glm::ivec2 viewport);
    ~Occlusion();
    Occlusion(const Occlusion&) = delete;
    Occlusion& operator=(const Occlusion&) = delete;

    /// Trims quads drawn, back to front, before all those given so far. Unless `mayHide`, as when they are clipped,
    /// they hide nothing themselves.
    void trim(std::vector<ScreenQuad>& quads, bool mayHide = true);

private:
    class Cover;
    std::unique_ptr<Cover> cover_;
};

/// One list on its own.
void trimHidden(std::vector<ScreenQuad>& quads, glm::ivec2 viewport);
