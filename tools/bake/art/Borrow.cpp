/*
 * Makes a sheet independent of the sprites it borrows from others, by embedding them as images.
 * borrowSprites() finds the uses whose address contains a slash, has embed() build one group for
 * each distinct sprite, and points the uses at it. embed() finds the sprite's sheet beside the
 * palette file, adds the palette, sets the sprite up as the sheet's visible content and encodes
 * the whole as a data address; a crown is embedded the same way, by recursion.
 */
#include "Borrow.h"

#include <fmt/core.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace art {
namespace {

constexpr float pixelsPerUnit = 36;
/// Sprites narrower than this are drawn at twice the density, so that they can be enlarged.
constexpr float smallSprite = 250;
/// Repeated tiles overlap by this much, which hides their soft edges.
constexpr float tileOverlap = 3;

// A number that is missing or unreadable comes out as 0.
std::pair<float, float> twoNumbers(const char* text) {
    std::pair<float, float> numbers;
    std::istringstream(text) >> numbers.first >> numbers.second;
    return numbers;
}

/// As an image of its own a sprite keeps its sheet's ids and styles to itself.
std::string dataAddress(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    std::string address = "data:image/svg+xml,";
    // Whatever is not a letter or digit is escaped byte by byte, so a < becomes %3C. The unsigned
    // type matters, as isalnum() is undefined for negative values.
    for (const unsigned char c : text.str()) address += std::isalnum(c) ? std::string(1, c) : fmt::format("%{:02X}", c);
    return address;
}

/// Loads the sheet that holds the sprite, and gives its symbol.
pugi::xml_node findSprite(pugi::xml_document& sheet, const std::filesystem::path& sprite) {
    // The last part of the path is the symbol's id and the rest its directory. Files come in no
    // fixed order, so an id should occur in just one sheet of a directory.
    for (const auto& file : std::filesystem::directory_iterator(sprite.parent_path())) {
        if (file.path().extension() != ".svg") continue;
        // Each load replaces the previous sheet, and the symbol returned belongs to `sheet`, so it
        // is valid only as long as that document.
        loadSvg(sheet, file.path());
        if (auto symbol = sheet.document_element().find_child_by_attribute("symbol", "id", sprite.filename().c_str()))
            return symbol;
    }
    throw std::runtime_error("there is no sprite " + sprite.string());
}

/// Adds the sprite's picture to `group`, with its pivot at the origin, and its top on its joint unless `alone`.
void embed(pugi::xml_node group, const std::string& name, const std::string& paletteFile, bool alone) {
    pugi::xml_document sheet;
    const pugi::xml_node symbol = findSprite(sheet, std::filesystem::path(paletteFile).parent_path() / name);
    float left = 0, top = 0, width = 0, height = 0;
    std::istringstream(symbol.attribute("viewBox").value()) >> left >> top >> width >> height;
    // A sprite 200 wide is drawn 400 pixels wide, one of 250 at its own width, unless data-density
    // says more or less.
    const float density = symbol.attribute("data-density").as_float(1) * (width < smallSprite ? 2 : 1);

    pugi::xml_node root = sheet.document_element();
    addPalette(root, paletteFile);
    // A symbol is not drawn by itself, so a copy of it becomes a nested svg. The original stays,
    // for its attributes are still read below.
    pugi::xml_node shown = root.append_copy(symbol);
    shown.set_name("svg");
    shown.remove_attribute("id");
    shown.append_attribute("preserveAspectRatio") = "none";
    // Without a viewBox the root counts in pixels, and the nested svg, which keeps its own, is
    // scaled to fill it.
    root.remove_attribute("viewBox");
    for (pugi::xml_node node : {root, shown}) {
        for (const auto& [side, length] : {std::pair{"width", width}, {"height", height}}) {
            node.remove_attribute(side);
            // Fractions are cut off, and preserveAspectRatio lets the drawing stretch over the
            // difference.
            node.append_attribute(side) = static_cast<int>(length * density);
        }
    }

    const auto [pivotX, pivotY] = twoNumbers(symbol.attribute("data-pivot").as_string("0.5 0.5"));
    pugi::xml_node image = group.append_child("image");
    image.append_attribute("x") = -pivotX * width;
    // The pivot is measured from the bottom, but y grows downwards in SVG: a pivot of 0 puts the
    // image from -height to 0, standing on the origin.
    image.append_attribute("y") = (pivotY - 1) * height;
    image.append_attribute("width") = width;
    image.append_attribute("height") = height;
    image.append_attribute("preserveAspectRatio") = "none";
    image.append_attribute("href") = dataAddress(sheet).c_str();

    const std::string crownId = symbol.attribute("id").value() + std::string("_top");
    const pugi::xml_attribute joint = symbol.attribute("data-joint");
    // The top has to be a symbol of the same sheet. A top with a joint and a top of its own goes
    // on in the same way.
    if (!alone && joint && root.find_child_by_attribute("symbol", "id", crownId.c_str())) {
        const auto [x, y] = twoNumbers(joint.value());
        pugi::xml_node crown = group.append_child("g");
        // Joints are in units with y upwards, so a joint of 1 2 becomes a shift of 36 -72.
        crown.append_attribute("transform") =
            fmt::format("translate({} {})", x * pixelsPerUnit, -y * pixelsPerUnit).c_str();
        embed(crown, name + "_top", paletteFile, false);
    }
}

}  // namespace

void loadSvg(pugi::xml_document& document, const std::string& file) {
    const pugi::xml_parse_result result = document.load_file(file.c_str());
    if (result) return;
    std::ifstream text(file);
    int line = 1;
    for (std::ptrdiff_t i = 0; i < result.offset; ++i) line += text.get() == '\n';
    throw std::runtime_error(fmt::format("{}:{}: {}", file, line, result.description()));
}

void addPalette(pugi::xml_node sheet, const std::string& paletteFile) {
    pugi::xml_document palette;
    loadSvg(palette, paletteFile);
    // Fixed before the loop, so the palette's elements keep their order ahead of the sheet's own
    // content.
    const pugi::xml_node first = sheet.first_child();
    for (const pugi::xml_node shared : palette.document_element().children()) sheet.insert_copy_before(shared, first);
}

void borrowSprites(pugi::xml_node sheet, const std::string& paletteFile) {
    pugi::xml_node borrowed = sheet.append_child("defs");
    // The result is a fixed list, so the copies inserted below are not visited.
    for (const pugi::xpath_node& found : sheet.select_nodes("//use[contains(@href, '/')]")) {
        pugi::xml_node use = found.node();
        const std::string name = use.attribute("href").value();
        const bool alone = !use.attribute("data-crown").as_bool(true);
        // With and without its top a sprite is a different picture, so the two need separate ids.
        std::string id = name + (alone ? ".alone" : "");
        // There is a slash to replace, because the query asked for one: birds/owl becomes
        // birds.owl.
        id[id.find('/')] = '.';
        pugi::xml_node group = borrowed.find_child_by_attribute("id", id.c_str());
        if (!group) {
            group = borrowed.append_child("g");
            group.append_attribute("id") = id.c_str();
            embed(group, name, paletteFile, alone);
        }
        // Done before the copies are made, so that they carry the new address.
        use.attribute("href") = ("#" + id).c_str();

        // The group's first image is the sprite itself, without its top. One 100 wide, at x 10 and
        // repeated 3 times, gets copies at 107 and 204.
        const float step = group.child("image").attribute("width").as_float() - tileOverlap;
        for (int copy = 1; copy < use.attribute("data-repeat").as_int(1); ++copy) {
            pugi::xml_node next = use.parent().insert_copy_after(use, use);
            // The copy brought along the x of the first tile, which has to go before its own is
            // set.
            next.remove_attribute("x");
            next.append_attribute("x") = use.attribute("x").as_float() + step * static_cast<float>(copy);
        }
    }
}

}  // namespace art
