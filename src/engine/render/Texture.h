#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// Pixels to draw from, top row first. It needs no graphics context: the `TextureCache` uploads it when it is drawn.
struct Texture : std::enable_shared_from_this<Texture> {
    enum class Format { PremultipliedRgba, DistanceField };

    Format format = Format::PremultipliedRgba;
    int width = 0, height = 0;
    /// The resource that holds the compressed pixels, unless they are in `pixels`.
    std::string file;
    /// A distance field holds only as many rows as it has filled.
    std::vector<std::uint8_t> pixels;
    /// Whoever changes `pixels` raises it.
    int revision = 0;
};
