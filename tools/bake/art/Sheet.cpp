/*
 * Turns the symbols of an SVG sheet into pictures of premultiplied pixels. drawSheet measures the
 * symbols, brings in borrowed sprites and the palette, and sorts the symbols by width into
 * columns. drawColumn lays one column out on a single canvas, has rsvg-convert draw it and cuts
 * the result apart, so its drawing and its cutting must agree on sizes, order and gap. A symbol
 * that cannot be measured or a column that cannot be drawn ends the whole sheet with an error.
 */
#include "Sheet.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "Borrow.h"

namespace art {
namespace {

/// Symbols are drawn several to a column. The converter spends time on the whole canvas for each translucent group and
/// each filter, so many short columns are quicker than one long one.
constexpr int columnArea = 400'000;
constexpr int gap = 2;
constexpr int largestSide = 4080;

struct Symbol {
    pugi::xml_node node;
    Picture picture;
};

Picture describe(pugi::xml_node symbol, const std::string& file) {
    Picture picture;
    picture.name = symbol.attribute("id").value();
    float left = 0, top = 0;
    // A missing or short viewBox leaves a size of 0, which the check below rejects.
    std::istringstream(symbol.attribute("viewBox").value()) >> left >> top >> picture.svgWidth >> picture.svgHeight;
    const float density = symbol.attribute("data-density").as_float(1);
    picture.width = std::lround(picture.svgWidth * density);
    picture.height = std::lround(picture.svgHeight * density);
    const auto [shorter, longer] = std::minmax(picture.width, picture.height);
    if (picture.name.empty() || shorter < 1 || longer > largestSide)
        throw std::runtime_error(fmt::format("{}: the symbol \"{}\" needs an id and a viewBox of 1 to {} baked pixels",
                                             file, picture.name, largestSide));

    constexpr std::string_view prefix = "data-";
    for (const pugi::xml_attribute attribute : symbol.attributes())
        if (const std::string name = attribute.name(); name.starts_with(prefix))
            picture.notes[name.substr(prefix.size())] = attribute.value();
    // "x" tiles across, "y" down and "xy" both ways; without the attribute neither flag is set.
    const std::string_view tile = symbol.attribute("data-tile").value();
    picture.tilesX = tile.starts_with('x');
    picture.tilesY = tile.ends_with('y');
    return picture;
}

// Appending alone would leave two attributes of one name.
void set(pugi::xml_node node, const char* name, const auto& value) {
    node.remove_attribute(name);
    node.append_attribute(name) = value;
}

// Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101.
Pixel premultiplied(const stbi_uc* rgba) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((rgba[channel] * rgba[3] + 127) / 255); };
    return {scaled(0), scaled(1), scaled(2), rgba[3]};
}

/// Draws the symbols one below the other, with the definitions of `sheet`, and cuts their pixels out.
void drawColumn(const pugi::xml_document& sheet, const std::vector<Symbol*>& column, const std::string& file) {
    pugi::xml_document document;
    // A copy, so that the sheet stays as it is for the next column.
    document.reset(sheet);
    pugi::xml_node root = document.document_element();
    int width = 0, height = 0;
    for (const Symbol* symbol : column) {
        pugi::xml_node shown = root.append_copy(symbol->node);
        // A symbol is not drawn by itself, but a nested svg is. Without its id it does not clash
        // with the symbol still in the document.
        shown.set_name("svg");
        shown.remove_attribute("id");
        set(shown, "y", height);
        set(shown, "width", symbol->picture.width);
        set(shown, "height", symbol->picture.height);
        set(shown, "preserveAspectRatio", "none");
        width = std::max(width, symbol->picture.width);
        height += symbol->picture.height + gap;
    }
    // Without a viewBox one unit is one pixel, as the offsets above assume.
    root.remove_attribute("viewBox");
    set(root, "width", width);
    set(root, "height", height);

    std::string scratch = std::filesystem::temp_directory_path() / "marrowvale-art-XXXXXX";
    close(mkstemp(scratch.data()));
    document.save_file(scratch.c_str(), "", pugi::format_raw);
    setenv("SHEET", scratch.c_str(), 1);
    // The decoder reads the pipe and overwrites width with that of the drawn image, which the
    // cutting below uses as its row length.
    const std::unique_ptr<FILE, decltype(&pclose)> png(popen("rsvg-convert < \"$SHEET\"", "r"), pclose);
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> drawn(
        png ? stbi_load_from_file(png.get(), &width, &height, nullptr, 4) : nullptr, stbi_image_free);
    std::filesystem::remove(scratch);
    if (!drawn) throw std::runtime_error(file + ": rsvg-convert could not draw it");

    int top = 0;
    for (Symbol* symbol : column) {
        Picture& picture = symbol->picture;
        for (int y = top; y < top + picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.pixels.push_back(premultiplied(drawn.get() + 4 * (y * width + x)));
        top += picture.height + gap;
    }
}

}  // namespace

std::vector<Picture> drawSheet(const std::string& sheetFile, const std::string& paletteFile) {
    pugi::xml_document sheet;
    loadSvg(sheet, sheetFile);
    pugi::xml_node root = sheet.document_element();

    std::vector<Symbol> symbols;
    for (const pugi::xml_node node : root.children("symbol")) symbols.push_back({node, describe(node, sheetFile)});
    // After the list is made, so that only the sheet's own symbols become pictures, and before
    // drawing, as each column copies the document.
    borrowSprites(root, paletteFile);
    addPalette(root, paletteFile);

    // Widest first, so the front of a column gives its width; equal widths keep the sheet's order.
    std::ranges::stable_sort(symbols, std::greater(), [](const Symbol& symbol) { return symbol.picture.width; });
    for (auto next = symbols.begin(); next != symbols.end();) {
        std::vector<Symbol*> column;
        // The limit is checked before adding, so a column has at least one symbol and may
        // overshoot: at width 1000, heights of 300 and 200 give 500'000, and the next symbol
        // starts a new column.
        for (int area = 0; next != symbols.end() && area < columnArea; ++next) {
            column.push_back(&*next);
            area += column.front()->picture.width * next->picture.height;
        }
        drawColumn(sheet, column, sheetFile);
    }

    std::vector<Picture> pictures;
    pictures.reserve(symbols.size());
    for (Symbol& symbol : symbols) pictures.push_back(std::move(symbol.picture));
    return pictures;
}

}  // namespace art
