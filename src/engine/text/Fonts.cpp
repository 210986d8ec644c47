/*
 * Turns strings into lines of placed glyphs, using the faces and fonts that the constructor reads
 * from an XML resource. A font is an ordered list of faces: a character goes to the first face
 * that covers it, and neighbours with the same face are shaped together as one run. Finished
 * layouts are kept per font under their exact text, so a text that is asked for again is not
 * shaped again while it is remembered.
 */
#include "engine/text/Fonts.h"

#include <hb.h>

#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Field.h"
#include "engine/scene/Resources.h"

namespace {

/// Counters make new texts without end, so the memory of them is emptied at this size.
constexpr std::size_t mostLayouts = 1000;

/// Without control characters. Bytes that are not UTF-8 become the replacement character.
std::vector<char32_t> decode(std::string_view text) {
    // HarfBuzz's buffer serves only as a UTF-8 decoder here. Until a buffer is shaped, its
    // `codepoint` fields hold Unicode values, not glyph ids.
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(buffer, &count);
    std::vector<char32_t> result;
    for (unsigned i = 0; i < count; ++i)
        if (decoded[i].codepoint >= ' ') result.push_back(decoded[i].codepoint);
    // `decoded` points into the buffer, so the buffer can go only after the loop.
    hb_buffer_destroy(buffer);
    return result;
}

/// "1100-11FF AC00-D7A3": ranges of code points in hexadecimal; one alone is a range of one.
Face::Letters letters(const Element& entry) {
    Face::Letters ranges;
    const std::string* listed = entry.find("letters");
    if (!listed) return ranges;
    for (const std::string_view word : words(*listed)) {
        const std::size_t dash = word.find('-');
        const auto point = [&](std::string_view digits) {
            std::uint32_t value = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
            // `from_chars` stops without an error at the first character that is no hexadecimal
            // digit, so `end` is compared too: "11G0" would otherwise pass as 0x11.
            if (error != std::errc() || end != digits.data() + digits.size() || digits.empty())
                entry.fail(fmt::format("\"{}\" is not a range of letters", word));
            return static_cast<char32_t>(value);
        };
        // Without a dash `dash` is `npos`, and the whole word is taken: "41" gives {0x41, 0x41},
        // while "AC00-D7A3" is split into its two ends.
        const char32_t first = point(word.substr(0, dash));
        const char32_t last = dash == std::string_view::npos ? first : point(word.substr(dash + 1));
        if (last < first) entry.fail(fmt::format("\"{}\" is not a range of letters", word));
        ranges.emplace_back(first, last);
    }
    return ranges;
}

}  // namespace

Fonts::Fonts() {
    const Element root = Resources::expanded("fonts.xml");
    // One pass reads both kinds of entry, so a face must stand before the fonts that list it.
    for (const Element& entry : root.children) {
        const std::string& name = entry.required("name");
        if (entry.name == "face") {
            entry.allowOnly("name file scale weight letters");
            faces_.try_emplace(name, "fonts/" + entry.required("file"), attribute(entry, "scale", 1.f),
                               attribute(entry, "weight", 0.f), letters(entry));
            continue;
        }
        entry.allowOnly("name faces pitch");
        // An entry that repeats a font's name adds its faces behind those already there.
        Font& font = fonts_[name];
        font.pitch = attribute(entry, "pitch", font.pitch);
        for (const std::string& listed : split(entry.required("faces"), ',')) {
            const auto face = faces_.find(std::string(trim(listed)));
            if (face == faces_.end()) entry.fail(fmt::format("there is no face \"{}\"", listed));
            // The order of the list is the order of preference in `faceFor`. The pointer stays
            // good because a map does not move its elements when others are added.
            font.faces.push_back(&face->second);
        }
    }
}

Fonts::Font& Fonts::named(std::string_view font) {
    const auto found = fonts_.find(font);
    if (found == fonts_.end()) throw Error(fmt::format("there is no font \"{}\"", font));
    return found->second;
}

bool Fonts::covers(std::string_view font, std::string_view text) {
    // `decode` drops control characters, so a line break never counts as a missing glyph.
    return std::ranges::all_of(decode(text), [&](char32_t character) { return named(font).faceFor(character); });
}

std::shared_ptr<const TextLayout> Fonts::layout(std::string_view fontName, std::string_view text) {
    Font& font = named(fontName);
    if (const auto known = font.layouts.find(text); known != font.layouts.end()) return known->second;

    auto layout = std::make_shared<TextLayout>();
    layout->pitch = font.pitch;
    if (!text.empty())
        for (const std::string& line : split(text, '\n')) {
            layout->lines.push_back(font.shapeLine(line));
            layout->width = std::max(layout->width, layout->lines.back().width);
        }
    // Layouts already handed out survive this, since their holders share ownership.
    if (font.layouts.size() >= mostLayouts) font.layouts.clear();
    font.layouts.emplace(text, layout);
    return layout;
}

const Face* Fonts::Font::faceFor(char32_t character) const {
    const auto found = std::ranges::find_if(faces, [=](const Face* face) { return face->covers(character); });
    return found == faces.end() ? nullptr : *found;
}

TextLayout::Line Fonts::Font::shapeLine(std::string_view text) const {
    TextLayout::Line line;
    const std::vector<char32_t> characters = decode(text);
    for (auto run = characters.begin(); run != characters.end();) {
        const Face* face = faceFor(*run);
        // The first character always matches its own face, so each run holds at least one and the
        // loop moves on.
        const auto end = std::find_if(run, characters.end(), [&](char32_t next) { return faceFor(next) != face; });
        // `line.width` doubles as the pen: a run starts where the last one ended. Characters that
        // no face covers go to the first face, so the font needs at least one.
        line.width = (face ? face : faces.front())->shape({run, end}, line.width, line.glyphs);
        run = end;
    }
    return line;
}
