#include "engine/render/TextureCache.h"

#include <GLES3/gl3.h>
#include <zstd.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace {

/// The margins in an atlas keep neighbours apart down to a quarter of its size.
constexpr int levelCount = 3;

/// Shrinks an image to half its size where it lies, by averaging squares of four pixels.
void halve(std::uint32_t* pixels, int& width, int& height) {
    const int halfWidth = std::max(width / 2, 1), halfHeight = std::max(height / 2, 1);
    const int right = width > 1 ? 1 : 0, below = height > 1 ? width : 0;
    constexpr std::uint32_t everyOtherChannel = 0x00ff00ff, rounding = 0x00020002;
    for (int y = 0; y < halfHeight; ++y)
        for (int x = 0; x < halfWidth; ++x) {
            const std::uint32_t* square = pixels + 2 * (y * width + x);
            const std::uint32_t a = square[0], b = square[right], c = square[below], d = square[below + right];
            const std::uint32_t even = (a & everyOtherChannel) + (b & everyOtherChannel) + (c & everyOtherChannel) +
                                       (d & everyOtherChannel) + rounding;
            const std::uint32_t odd = (a >> 8 & everyOtherChannel) + (b >> 8 & everyOtherChannel) +
                                      (c >> 8 & everyOtherChannel) + (d >> 8 & everyOtherChannel) + rounding;
            pixels[y * halfWidth + x] = (even >> 2 & everyOtherChannel) | (odd >> 2 & everyOtherChannel) << 8;
        }
    width = halfWidth;
    height = halfHeight;
}

std::unique_ptr<std::uint32_t[]> loadPixels(const Texture& texture) {
    const std::size_t count = static_cast<std::size_t>(texture.width) * texture.height, bytes = 4 * count;
    auto pixels = std::make_unique_for_overwrite<std::uint32_t[]>(count);
    if (texture.file.empty()) {
        std::memcpy(pixels.get(), texture.pixels.data(), bytes);
    } else {
        const std::string packed = Resources::load(texture.file);
        if (ZSTD_decompress(pixels.get(), bytes, packed.data(), packed.size()) != bytes)
            throw Error(texture.file + " is damaged");
    }
    return pixels;
}

void uploadColours(const Texture& texture, bool halfResolution) {
    const auto pixels = loadPixels(texture);
    int width = texture.width, height = texture.height, levels = levelCount;
    if (halfResolution && !texture.file.empty()) {
        halve(pixels.get(), width, height);
        --levels;
    }
    while (std::max(width, height) >> (levels - 1) == 0) --levels;

    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    for (int level = 0; level < levels; ++level) {
        if (level > 0) halve(pixels.get(), width, height);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void uploadField(const Texture& texture, bool first) {
    if (first) glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, texture.width, texture.height);
    const int rows = static_cast<int>(texture.pixels.size()) / texture.width;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, rows, GL_RED, GL_UNSIGNED_BYTE, texture.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

}  // namespace

void TextureCache::bind(const Texture& texture, int unit) {
    Resident& resident = residents_[&texture];
    const bool first = !resident.texture;
    if (first) {
        resident.texture = texture.shared_from_this();
        glGenTextures(1, &resident.id);
    }
    resident.drawn = true;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, resident.id);
    if (resident.revision == texture.revision) return;

    resident.revision = texture.revision;
    if (texture.format == Texture::Format::DistanceField)
        uploadField(texture, first);
    else
        uploadColours(texture, halfResolution_);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

void TextureCache::sweep(bool dropUndrawn) {
    for (auto entry = residents_.begin(); entry != residents_.end();) {
        Resident& resident = entry->second;
        const bool unwanted = resident.texture.use_count() == 1 || (dropUndrawn && !resident.drawn);
        resident.drawn = false;
        if (unwanted) glDeleteTextures(1, &resident.id);
        entry = unwanted ? residents_.erase(entry) : std::next(entry);
    }
}

void TextureCache::setHalfResolution(bool half) {
    if (half != halfResolution_) clear();
    halfResolution_ = half;
}

void TextureCache::clear() {
    for (const auto& [texture, resident] : residents_) glDeleteTextures(1, &resident.id);
    residents_.clear();
}
