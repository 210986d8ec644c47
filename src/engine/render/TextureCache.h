#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

/// The textures that the graphics context holds.
class TextureCache {
public:
    TextureCache() = default;
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache() { clear(); }

    /// To unit 0; uploads it first, if need be.
    void bind(const Texture& texture);
    /// After a picture: drops what nothing refers to any more, what no picture has shown for some seconds of frames,
    /// and with `dropUndrawn` what this one did not show.
    void sweep(bool dropUndrawn);
    void setHalfResolution(bool half);

private:
    struct Resident {
        std::shared_ptr<const Texture> texture;
        unsigned id = 0;
        int revision = -1;
        glm::ivec2 size{0};
        /// The last frame in whose picture it was.
        std::int64_t drawnIn = 0;
    };

    void clear();

    std::unordered_map<const Texture*, Resident> residents_;
    bool halfResolution_ = false;
};
