/*
 * Finds pictures by name and makes them from pixels. A lookup goes to the Atlases service, which
 * reads an atlas's XML index when first asked for it and keeps it. Each page becomes one Texture
 * shared by its sprites. Copies of a Sprite share the same constant Data, and equality compares
 * that pointer, not the pixels.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/SpriteData.h"
#include "engine/scene/Resources.h"

namespace {

constexpr float svgPixelsPerUnit = 36;
constexpr std::string_view whiteName = "white";
// Lives as long as the program, so that name and note can return a reference even when there is no
// data.
const std::string nothing;

using SharedData = std::shared_ptr<const Sprite::Data>;

// Takes colours already multiplied by alpha. The width is one unit, so 200 x 100 pixels give a
// size of (1, 0.5).
std::shared_ptr<Sprite::Data> dataOfPixels(int width, int height, std::vector<std::uint8_t> premultiplied) {
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->pixels = std::move(premultiplied);
    auto data = std::make_shared<Sprite::Data>();
    data->texture = std::move(texture);
    data->size = {1, static_cast<float>(height) / static_cast<float>(width)};
    return data;
}

SharedData readSprite(const Element& entry, const std::string& atlas, const std::shared_ptr<const Texture>& page) {
    auto data = std::make_shared<Sprite::Data>();
    data->name = atlas + "/" + entry.required("name");
    data->texture = page;
    const Vec2 at = attribute(entry, "at", Vec2(0)), pixels = attribute(entry, "pixels", Vec2(0));
    const Vec2 pageSize(page->width, page->height);
    // The entry's `at` is its top left corner and v grows downwards, so the bottom left adds the
    // height. At (10, 20) with 30 x 40 pixels on a page of 100 x 200, min is (0.1, 0.3) and max
    // (0.4, 0.1).
    data->uv = {(at + Vec2(0, pixels.y)) / pageSize, (at + Vec2(pixels.x, 0)) / pageSize};
    data->size = attribute(entry, "size", Vec2(0)) / svgPixelsPerUnit;
    data->pivot = attribute(entry, "data-pivot", data->pivot);

    const auto solid = attribute(entry, "solid", std::vector<float>());
    data->solid = {data->uv.min.x, data->uv.size().x, {}};
    // Pairs count pixels down from the sprite's top edge. With at.y 20 and a page 200 high, the
    // pair 5, 35 becomes v 0.125 to 0.275. An odd number at the end is left out.
    for (std::size_t i = 0; i + 1 < solid.size(); i += 2)
        data->solid.strips.push_back((at.y + Vec2(solid[i], solid[i + 1])) / pageSize.y);

    const auto slice = attribute(entry, "data-slice", std::vector<float>(4));
    if (slice.size() != 4) entry.fail(data->name + ": data-slice needs four numbers");
    // The four numbers run left, top, right, bottom, hence the crossed indexes.
    data->lowBorder = Vec2(slice[0], slice[3]) / svgPixelsPerUnit;
    data->highBorder = Vec2(slice[2], slice[1]) / svgPixelsPerUnit;
    const auto tile = attribute(entry, "data-tile", nothing);
    // "x", "y" and "xy" tile along the axes they name.
    data->tiles = {tile.starts_with('x'), tile.ends_with('y')};

    const auto hull = attribute(entry, "hull", std::vector<float>());
    data->hull.clear();
    for (std::size_t i = 0; i + 2 < hull.size(); i += 3) data->hull.push_back({hull[i], hull[i + 1], hull[i + 2]});

    constexpr std::string_view prefix = "data-";
    // Also takes in the attributes read above: data-pivot is found under "pivot".
    for (const auto& [name, value] : entry.attributes)
        if (name.starts_with(prefix)) data->notes[name.substr(prefix.size())] = value;
    return data;
}

/// The indexes of the atlases that have been asked for.
class Atlases : public Service {
public:
    /// Null when there is none.
    SharedData find(std::string_view name) {
        // "ui/coin" looks in the atlas "ui"; a name without a slash is taken whole.
        const std::string_view atlas = name.substr(0, name.find('/'));
        auto index = indexes_.find(atlas);
        // An atlas without a file is kept as an empty index, so its file is not looked for on each
        // call.
        if (index == indexes_.end()) index = indexes_.emplace(atlas, load(std::string(atlas))).first;
        const auto found = index->second.find(name);
        return found == index->second.end() ? nullptr : found->second;
    }

private:
    using Index = std::map<std::string, SharedData, std::less<>>;

    static Index load(const std::string& atlas) {
        Index index;
        const std::string file = fmt::format("art/{}.xml", atlas);
        if (!Resources::locate(file)) return index;
        const Element root = Element::parse(Resources::load(file), file);
        // Pages are numbered in the order of the index, so the second page of "ui" is
        // art/ui-1.zst. Only the path is set here, not the pixels.
        int number = 0;
        for (const Element& page : root.children) {
            auto texture = std::make_shared<Texture>();
            texture->width = attribute(page, "width", 0);
            texture->height = attribute(page, "height", 0);
            texture->file = fmt::format("art/{}-{}.zst", atlas, number++);
            for (const Element& entry : page.children) {
                const SharedData data = readSprite(entry, atlas, texture);
                // A later entry of the same name replaces the earlier one.
                index[data->name] = data;
            }
        }
        return index;
    }

    std::map<std::string, Index, std::less<>> indexes_;
};

}  // namespace

Sprite Sprite::named(std::string_view name) {
    if (name == whiteName) return white();
    if (SharedData data = service<Atlases>().find(name)) return Sprite(std::move(data));
    throw Error(fmt::format("there is no picture \"{}\"", name));
}

bool Sprite::exists(std::string_view name) { return name == whiteName || service<Atlases>().find(name); }

Sprite Sprite::white() {
    // Made once, so all white sprites share their data and compare equal.
    static const Sprite square = [] {
        // Shaped like an atlas page, so that a software renderer needs no other shader for it.
        constexpr int side = 12;
        auto data = dataOfPixels(side, side, std::vector<std::uint8_t>(side * side * 4, 255));
        data->name = whiteName;
        // Reaches past the texture's v range of 0 to 1, so the whole height counts as solid.
        data->solid.strips = {{-1, 2}};
        return Sprite(std::move(data));
    }();
    return square;
}

Sprite Sprite::fromPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    // Starting the product with a size_t keeps large dimensions from overflowing an int.
    if (width < 1 || height < 1 || rgba.size() != std::size_t{4} * width * height)
        throw Error(fmt::format("{} bytes are no picture of {} x {}", rgba.size(), width, height));
    // Multiplies the three colours by alpha, rounding to the nearest: 200 at alpha 128 becomes
    // 100. Alpha itself stays as it is.
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4)
        for (std::size_t i = pixel; i < pixel + 3; ++i) rgba[i] = (rgba[i] * rgba[pixel + 3] + 127) / 255;
    return Sprite(dataOfPixels(width, height, std::move(rgba)));
}

const std::string& Sprite::name() const { return data_ ? data_->name : nothing; }

Vec2 Sprite::size() const { return data_ ? data_->size : Vec2(0); }

// The reference holds only while some sprite keeps the data alive.
const std::string& Sprite::note(std::string_view key) const {
    if (!data_) return nothing;
    const auto found = data_->notes.find(key);
    return found == data_->notes.end() ? nothing : found->second;
}

void read(const Field& field, Sprite& value) {
    // Checked before the call to named, so that a wrong name is reported through the field.
    if (!field.text.empty() && !Sprite::exists(field.text)) field.fail("the name of a picture");
    value = field.text.empty() ? Sprite() : Sprite::named(field.text);
}
