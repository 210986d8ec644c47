#include "engine/render/TextureCache.h"

#include <GLES3/gl3.h>
#include <zstd.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "platform/Device.h"

namespace {

/// The margins in an atlas keep neighbours apart down to a quarter of its size.
constexpr int levelCount = 3;
constexpr int bandRows = 32;
/// What is shown only at times, such as the doors between scenes or the tip of a loading screen, is kept this long, and
/// then uploaded again when it comes back.
constexpr std::int64_t framesKeptUndrawn = 5 * Time::framesPerSecond;

/// Shrinks an image to half its size where it lies, by averaging squares of four pixels.
void halve(std::uint32_t* pixels, int& width, int& height) {
    const int halfWidth = width / 2, halfHeight = height / 2;
    constexpr std::uint32_t everyOtherChannel = 0x00ff00ff, rounding = 0x00020002;
    for (int y = 0; y < halfHeight; ++y)
        for (int x = 0; x < halfWidth; ++x) {
            const std::uint32_t* square = pixels + 2 * (y * width + x);
            const std::uint32_t a = square[0], b = square[1], c = square[width], d = square[width + 1];
            const std::uint32_t even = (a & everyOtherChannel) + (b & everyOtherChannel) + (c & everyOtherChannel) +
                                       (d & everyOtherChannel) + rounding;
            const std::uint32_t odd = (a >> 8 & everyOtherChannel) + (b >> 8 & everyOtherChannel) +
                                      (c >> 8 & everyOtherChannel) + (d >> 8 & everyOtherChannel) + rounding;
            pixels[y * halfWidth + x] = (even >> 2 & everyOtherChannel) | (odd >> 2 & everyOtherChannel) << 8;
        }
    width = halfWidth;
    height = halfHeight;
}

/// Hands out a texture's pixels from the top. A page is unpacked a band at a time, and so is never whole in memory.
class PixelReader {
public:
    explicit PixelReader(const Texture& texture)
        : texture_(texture), packed_(texture.file.empty() ? "" : Resources::load(texture.file)) {}

    void read(std::uint32_t* pixels, std::size_t count) {
        ZSTD_outBuffer band{pixels, count * sizeof(*pixels), 0};
        if (texture_.file.empty()) {
            std::memcpy(pixels, &texture_.pixels[input_.pos], band.size);
            input_.pos += band.size;
            return;
        }
        while (band.pos < band.size) {
            const std::size_t before = band.pos + input_.pos;
            if (ZSTD_isError(ZSTD_decompressStream(stream_.get(), &band, &input_)) || band.pos + input_.pos == before)
                throw Error(texture_.file + " is damaged");
        }
    }

private:
    const Texture& texture_;
    std::string packed_;
    ZSTD_inBuffer input_{packed_.data(), packed_.size(), 0};
    std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> stream_{ZSTD_createDStream(), ZSTD_freeDStream};
};

void uploadColours(const Texture& texture, bool halfResolution) {
    const int firstLevel = halfResolution && !texture.file.empty() ? 1 : 0;
    int levels = levelCount;
    while (std::min(texture.width, texture.height) >> (levels - 1) == 0) --levels;
    glTexStorage2D(GL_TEXTURE_2D, levels - firstLevel, GL_RGBA8, texture.width >> firstLevel,
                   texture.height >> firstLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);

    PixelReader reader(texture);
    std::vector<std::uint32_t> band(static_cast<std::size_t>(texture.width) * bandRows);
    for (int top = 0; top < texture.height; top += bandRows) {
        int width = texture.width, rows = std::min(bandRows, texture.height - top);
        reader.read(band.data(), static_cast<std::size_t>(width) * rows);
        for (int level = 0; level < levels; ++level) {
            if (level > 0) halve(band.data(), width, rows);
            if (level >= firstLevel)
                glTexSubImage2D(GL_TEXTURE_2D, level - firstLevel, 0, top >> level, width, rows, GL_RGBA,
                                GL_UNSIGNED_BYTE, band.data());
        }
    }
}

void uploadField(const Texture& texture, bool first) {
    if (first) glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, texture.width, texture.height);
    const int rows = static_cast<int>(texture.pixels.size()) / texture.width;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, rows, GL_RED, GL_UNSIGNED_BYTE, texture.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

}  // namespace

void TextureCache::bind(const Texture& texture) {
    Resident& resident = residents_[&texture];
    // A texture's storage keeps its size, so one that has grown, as the glyphs' field does, is made anew.
    const bool resized = resident.texture && resident.size != glm::ivec2(texture.width, texture.height);
    if (resized) glDeleteTextures(1, &resident.id);
    const bool first = !resident.texture || resized;
    if (first) {
        resident.texture = texture.shared_from_this();
        resident.size = {texture.width, texture.height};
        resident.revision = -1;
        glGenTextures(1, &resident.id);
    }
    resident.drawnIn = Time::frameCount();
    glActiveTexture(GL_TEXTURE0);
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
        const std::int64_t undrawn = Time::frameCount() - resident.drawnIn;
        const bool unwanted =
            resident.texture.use_count() == 1 || undrawn > framesKeptUndrawn || (dropUndrawn && undrawn > 0);
        if (unwanted) glDeleteTextures(1, &resident.id);
        entry = unwanted ? residents_.erase(entry) : std::next(entry);
    }
    // By now the scene that was left is gone, pictures and all.
    if (dropUndrawn) platform::returnFreeMemory();
}

void TextureCache::setHalfResolution(bool half) {
    if (half != halfResolution_) clear();
    halfResolution_ = half;
}

void TextureCache::clear() {
    for (const auto& [texture, resident] : residents_) glDeleteTextures(1, &resident.id);
    residents_.clear();
}
