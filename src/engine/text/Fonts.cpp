#include "engine/text/Fonts.h"

#include <hb.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Field.h"
#include "engine/scene/Resources.h"

namespace {

/// Counters make new texts without end, so the memory of them is emptied at this size.
constexpr std::size_t mostLayouts = 1000;

/// Without control characters. Bytes that are not UTF-8 become the replacement character.
std::vector<char32_t> decode(std::string_view text) {
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(buffer, &count);
    std::vector<char32_t> result;
    for (unsigned i = 0; i < count; ++i)
        if (decoded[i].codepoint >= ' ') result.push_back(decoded[i].codepoint);
    hb_buffer_destroy(buffer);
    return result;
}

}  // namespace

Fonts::Fonts() {
    const Element root = Resources::expanded("fonts.xml");
    for (const Element& entry : root.children) {
        const std::string& name = entry.required("name");
        if (entry.name == "face") {
            entry.allowOnly("name file scale weight");
            faces_.try_emplace(name, "fonts/" + entry.required("file"), attribute(entry, "scale", 1.f),
                               attribute(entry, "weight", 0.f));
            continue;
        }
        entry.allowOnly("name faces pitch");
        Font& font = fonts_[name];
        font.pitch = attribute(entry, "pitch", font.pitch);
        for (const std::string& listed : split(entry.required("faces"), ',')) {
            const auto face = faces_.find(std::string(trim(listed)));
            if (face == faces_.end()) entry.fail(fmt::format("there is no face \"{}\"", listed));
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
        const auto end = std::find_if(run, characters.end(), [&](char32_t next) { return faceFor(next) != face; });
        line.width = (face ? face : faces.front())->shape({run, end}, line.width, line.glyphs);
        run = end;
    }
    return line;
}
