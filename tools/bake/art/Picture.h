#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace art {

struct Pixel {
    std::uint8_t r, g, b, a;
};

/// One sprite on its way into an atlas.
struct Picture {
    std::string name;
    /// In SVG pixels.
    float svgWidth = 0, svgHeight = 0;
    /// The symbol's `data-*` attributes, without the prefix.
    std::map<std::string, std::string> notes;
    int width = 0, height = 0;
    /// Premultiplied, top row first.
    std::vector<Pixel> pixels;

    /// Beyond its edges a tile repeats, and any other picture continues its outermost pixels.
    Pixel at(int x, int y) const;
    /// For each of some upright strips of equal width, the first and the end row of its longest opaque stretch. Empty
    /// when there is too little of it to hide anything.
    std::string solidRows() const;
    /// Upright lines "x low high", as fractions from the bottom left, between which everything visible lies.
    std::string hull() const;

    bool tilesX = false, tilesY = false;
};

}  // namespace art
