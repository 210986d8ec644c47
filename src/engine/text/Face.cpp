/*
 * Opens a font file with HarfBuzz, tells which characters it covers and turns runs of characters
 * into placed glyphs. The font is created at first need and then kept. Shaping is done in units of
 * 1/4096 em, and the face's scale turns its results into the caller's measure.
 */
#include "engine/text/Face.h"

#include <hb.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace {

constexpr int unitsPerEm = 4096;

}  // namespace

Face::Face(std::string file, float scale, float weight, Letters letters)
    : file_(std::move(file)), scale_(scale), weight_(weight), letters_(std::move(letters)) {}

std::string Face::path() const {
    if (const auto found = Resources::locate(file_)) return *found;
    throw Error(file_ + " is missing");
}

hb_font_t* Face::font() const {
    // Opening waits until here, so a missing file throws at the first use of the font and not in
    // the constructor.
    if (!font_) {
        hb_blob_t* bytes = hb_blob_create_from_file(path().c_str());
        hb_face_t* face = hb_face_create(bytes, 0);
        font_.reset(hb_font_create(face), hb_font_destroy);
        hb_font_set_scale(font_.get(), unitsPerEm, unitsPerEm);
        // The font holds its own reference to the face, and the face to the bytes, so only the
        // local references are given up.
        hb_face_destroy(face);
        hb_blob_destroy(bytes);
    }
    return font_.get();
}

bool Face::covers(char32_t character) const {
    const auto within = [=](const auto& range) { return range.first <= character && character <= range.second; };
    // The ranges include both ends, and an empty list admits every character. Testing them first
    // avoids opening the file for a character that is ruled out anyway.
    if (!letters_.empty() && std::ranges::none_of(letters_, within)) return false;
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font(), character, &glyph);
}

float Face::shape(std::span<const char32_t> characters, float x, std::vector<PlacedGlyph>& glyphs) const {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < characters.size(); ++i) hb_buffer_add(buffer.get(), characters[i], i);
    // Left to itself the shaper takes the system's language, and one text could measure differently on two machines.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, such as script and direction, so the language has to be
    // set before.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* shaped = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float toEms = scale_ / unitsPerEm;
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, the codepoint member holds a glyph index and no longer a character.
        glyphs.push_back(
            {this, shaped[i].codepoint, Vec2(x, 0) + Vec2(places[i].x_offset, places[i].y_offset) * toEms});
        // With a scale of 32, an advance of 2048 units moves x by 16.
        x += static_cast<float>(places[i].x_advance) * toEms;
    }
    // The position after the last glyph lets the caller continue the line with another run, whose
    // glyphs are appended to the same list.
    return x;
}
