#pragma once

#include <map>

#include "engine/render/Occlusion.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

/// What drawing needs to know of a sprite; see docs/pictures.md.
struct Sprite::Data {
    /// An upright line across the sprite, in fractions of its size.
    struct HullLine {
        float x, low, high;
    };

    std::string name;
    std::shared_ptr<const Texture> texture;
    /// `min` is where the bottom left lies in the texture, and `max` the top right.
    Rect uv{{0, 1}, {1, 0}};
    Vec2 size{1}, pivot{0.5f};
    /// The left and bottom borders, and the right and top ones, in units.
    Vec2 lowBorder{0}, highBorder{0};
    glm::bvec2 tiles{false};
    SolidParts solid;
    /// From left to right; nothing shows above or below the strips between them.
    std::vector<HullLine> hull{{0, 0, 1}, {1, 0, 1}};
    std::map<std::string, std::string, std::less<>> notes;
};
