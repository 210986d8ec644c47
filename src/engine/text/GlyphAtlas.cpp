/*
 * Renders glyphs as distance fields when they are first asked for and packs them in rows into one
 * texture that grows in height. On a miss `find` renders the field, reserves a place and copies
 * the values in. Places are remembered in texels and divided by the texture's size at each lookup,
 * because its height changes. Draws already gathered by the canvas depend on the present contents
 * and height, so it is flushed before either is changed under them.
 */
#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"

namespace {

/// Room for about five hundred Chinese characters.
constexpr int atlasSide = 2000;
/// The field grows by this many rows as glyphs fill it, so that a game with few letters keeps a small one.
constexpr int rowsAStep = 256;

}  // namespace

GlyphAtlas::GlyphAtlas() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw Error("FreeType does not start");
    library_.reset(library, FT_Done_FreeType);
    texture_->format = Texture::Format::DistanceField;
    texture_->width = atlasSide;
    texture_->height = rowsAStep;
}

DistanceField GlyphAtlas::render(const Face& face, unsigned id) {
    FT_Face& opened = faces_[&face];
    if (!opened) {
        if (FT_New_Face(library_.get(), face.path().c_str(), 0, &opened)) throw Error(face.path() + " is no font");
        constexpr int subpixels = 64, onePixelAPoint = 72;
        // FreeType takes sizes in 64ths of a point, and at 72 dots per inch a point is a pixel: a
        // scale of 1 gives 64 * 64 = 4096, an em of 64 pixels.
        FT_Set_Char_Size(opened, 0, std::lround(pixelsPerEm * face.scale() * subpixels), onePixelAPoint,
                         onePixelAPoint);
    }
    // A glyph that does not load becomes an empty outline instead of an error, and `find`
    // remembers it like any other.
    FT_Outline blank{};
    const bool failed = FT_Load_Glyph(opened, id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    return {failed ? blank : opened->glyph->outline, face.weight() * pixelsPerEm};
}

glm::ivec2 GlyphAtlas::makeRoom(glm::ivec2 size, Canvas& canvas) {
    // With the pen at 1950, a field 80 wide would end at 2030, past the side of 2000, so it starts
    // the next row.
    if (pen_.x + size.x > atlasSide) pen_ = {0, rowEnd_};
    if (pen_.y + size.y > atlasSide) {
        // The gathered draws still need the old glyphs, so they go out before the pixels are
        // dropped.
        canvas.flush();
        glyphs_.clear();
        texture_->pixels.clear();
        pen_ = {0, 0};
        rowEnd_ = 0;
    }
    const glm::ivec2 place = pen_;
    pen_.x += size.x;
    rowEnd_ = std::max(rowEnd_, place.y + size.y);
    if (rowEnd_ > texture_->height) {
        // What was gathered reads the field at its present height.
        canvas.flush();
        // A row that ends at 300 gives a height of 512; the last step is cut to 2000.
        texture_->height = std::min((rowEnd_ / rowsAStep + 1) * rowsAStep, atlasSide);
    }
    // Only the rows in use have pixels, which can be fewer than `height`.
    texture_->pixels.resize(static_cast<std::size_t>(rowEnd_) * atlasSide);
    return place;
}

GlyphAtlas::Glyph GlyphAtlas::find(const Face& face, unsigned id, Canvas& canvas) {
    const auto inTexture = [this](Glyph glyph) {
        glyph.uv = {glyph.uv.min / Vec2(texture_->width, texture_->height),
                    glyph.uv.max / Vec2(texture_->width, texture_->height)};
        return glyph;
    };
    if (const auto known = glyphs_.find({&face, id}); known != glyphs_.end()) return inTexture(known->second);

    const DistanceField field = render(face, id);
    const glm::ivec2 place = makeRoom(field.size, canvas);
    for (int y = 0; y < field.size.y; ++y)
        std::copy_n(&field.values[y * field.size.x], field.size.x,
                    &texture_->pixels[(place.y + y) * atlasSide + place.x]);
    ++texture_->revision;
    return inTexture(
        glyphs_[{&face, id}] = {{Vec2(field.corner) / pixelsPerEm, Vec2(field.corner + field.size) / pixelsPerEm},
                                {Vec2(place), Vec2(place + field.size)}});
}
