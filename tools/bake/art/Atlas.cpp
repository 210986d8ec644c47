/*
 * Packs pictures into as few blocks of page as it finds, and writes each page as compressed pixels
 * with an XML index beside them. writeAtlas() measures the pictures in blocks and then loops:
 * nextPage() tries several widths through pack(), the chosen page is written and indexed, and the
 * cells left over go on to the next page. A cell's id is the picture's position in the list, which
 * ties pixels and index entries to it throughout.
 */
#include "Atlas.h"

#include <fmt/core.h>
#include <stb_rect_pack.h>
#include <zstd.h>

#include <algorithm>
#include <bit>
#include <fstream>
#include <pugixml.hpp>
#include <stdexcept>

namespace art {
namespace {

/// Pictures are laid out in blocks of this many pixels, with a margin of one block. The game draws from copies of a
/// page at down to a quarter of its size, in which neighbours must still not touch.
constexpr int block = 4;
// 512 blocks, the usual limit of a side.
constexpr int pageBlocks = 2048 / block;
constexpr int compressionLevel = 9;

struct Page {
    /// In blocks; `id` is the number of the picture.
    std::vector<stbrp_rect> cells, leftOver;
    int width = 0, height = 0;
};

// Takes the cells by value because the packer writes positions into them, while nextPage() tries
// the same list again and again.
Page pack(std::vector<stbrp_rect> cells, int width, int height) {
    stbrp_context context;
    // With one node for each block of width stb_rect_pack works with exact widths; with fewer it
    // rounds them up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, height, nodes.data(), width);
    stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size()));
    Page page;
    for (const stbrp_rect& cell : cells) {
        (cell.was_packed ? page.cells : page.leftOver).push_back(cell);
        if (!cell.was_packed) continue;
        // The page shrinks to what its cells reach, which may be less than the area offered.
        page.width = std::max(page.width, cell.x + cell.w);
        page.height = std::max(page.height, cell.y + cell.h);
    }
    return page;
}

/// The smallest page that holds all the cells, or else a full one.
Page nextPage(const std::vector<stbrp_rect>& cells) {
    // A cell larger than 512 blocks widens the page, so each cell fits on an empty one and the
    // loop in writeAtlas() makes progress. The list must not be empty.
    const int width = std::max<int>(pageBlocks, std::ranges::max(cells, {}, &stbrp_rect::w).w);
    const int height = std::max<int>(pageBlocks, std::ranges::max(cells, {}, &stbrp_rect::h).h);
    Page best = pack(cells, width, height);
    constexpr int step = 8;
    for (int narrower = width - step; narrower > 0; narrower -= step) {
        const Page page = pack(cells, narrower, height);
        // A width too narrow for some cell leaves it over, and so rules itself out.
        if (page.leftOver.empty() && page.width * page.height < best.width * best.height) best = page;
    }
    // A software renderer compiles its shaders anew for sides that are powers of two; pages that are all alike spare
    // it.
    for (int* side : {&best.width, &best.height}) *side += std::has_single_bit<unsigned>(*side);
    // By now a side of 512 blocks has become 513, or 2052 pixels. Testing blocks is as good as
    // testing pixels, as a block is itself a power of two wide.
    return best;
}

void writePixels(const Page& page, const std::vector<Picture>& pictures, const std::string& file) {
    const int width = page.width * block;
    std::vector<Pixel> pixels(width * page.height * block);
    // The margin is asked of the picture too, at coordinates from -4 to beyond its far edges, so
    // Picture::at() has to answer for those.
    for (const stbrp_rect& cell : page.cells)
        for (int y = 0; y < cell.h * block; ++y)
            for (int x = 0; x < cell.w * block; ++x)
                pixels[(cell.y * block + y) * width + cell.x * block + x] = pictures[cell.id].at(x - block, y - block);

    const std::size_t bytes = pixels.size() * sizeof(Pixel);
    std::string packed(ZSTD_compressBound(bytes), '\0');
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), pixels.data(), bytes, compressionLevel);
    // An error code is no length, so it is tested before the write. Flushing brings out a failed
    // write while it can still be reported.
    if (ZSTD_isError(size) || !std::ofstream(file, std::ios::binary).write(packed.data(), size).flush())
        throw std::runtime_error("cannot write " + file);
}

void addToIndex(pugi::xml_node page, const stbrp_rect& cell, const Picture& picture) {
    pugi::xml_node sprite = page.append_child("sprite");
    const auto set = [&](const std::string& name, const std::string& value) {
        sprite.append_attribute(name.c_str()) = value.c_str();
    };
    set("name", picture.name);
    set("at", fmt::format("{} {}", (cell.x + 1) * block, (cell.y + 1) * block));
    set("pixels", fmt::format("{} {}", picture.width, picture.height));
    set("size", fmt::format("{} {}", picture.svgWidth, picture.svgHeight));
    set("hull", picture.hull());
    // The attribute is left out when there are no rows.
    if (const std::string rows = picture.solidRows(); !rows.empty()) set("solid", rows);
    for (const auto& [name, value] : picture.notes) set("data-" + name, value);
}

}  // namespace

void writeAtlas(const std::vector<Picture>& pictures, const std::string& stem) {
    // Rounds up and adds a margin block on either side: 10 pixels take 3 + 2 = 5 blocks.
    const auto blocks = [](int pixels) { return (pixels + block - 1) / block + 2; };
    std::vector<stbrp_rect> cells;
    cells.reserve(pictures.size());
    for (const Picture& picture : pictures)
        cells.push_back({static_cast<int>(cells.size()), blocks(picture.width), blocks(picture.height), 0, 0, 0});

    pugi::xml_document index;
    pugi::xml_node atlas = index.append_child("atlas");
    for (int number = 0; !cells.empty(); ++number) {
        // Page files are numbered from 0 in the order of the page elements, which do not name
        // them.
        const Page page = nextPage(cells);
        writePixels(page, pictures, fmt::format("{}-{}.zst", stem, number));
        pugi::xml_node entry = atlas.append_child("page");
        entry.append_attribute("width") = page.width * block;
        entry.append_attribute("height") = page.height * block;
        for (const stbrp_rect& cell : page.cells) addToIndex(entry, cell, pictures[cell.id]);
        cells = page.leftOver;
    }
    // Saved last, so a page that cannot be written leaves no new index behind.
    if (!index.save_file((stem + ".xml").c_str())) throw std::runtime_error("cannot write " + stem + ".xml");
}

}  // namespace art
