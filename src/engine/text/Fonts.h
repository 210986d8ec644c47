#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/text/Face.h"

/// A shaped text, in ems.
struct TextLayout {
    struct Line {
        std::vector<PlacedGlyph> glyphs;
        float width = 0;
    };

    /// An empty text has none.
    std::vector<Line> lines;
    float width = 0;
    /// From one baseline to the next.
    float pitch = 1;
};

/// The fonts of assets/fonts.xml.
class Fonts : public Service {
public:
    Fonts();

    bool has(std::string_view font) const { return fonts_.contains(font); }
    /// Whether every character of `text` has a glyph.
    bool covers(std::string_view font, std::string_view text);
    /// Equal texts share one layout.
    std::shared_ptr<const TextLayout> layout(std::string_view font, std::string_view text);

private:
    struct Font {
        std::vector<const Face*> faces;
        float pitch = 1;
        std::map<std::string, std::shared_ptr<const TextLayout>, std::less<>> layouts;

        /// Null when none has it.
        const Face* faceFor(char32_t character) const;
        TextLayout::Line shapeLine(std::string_view text) const;
    };

    Font& named(std::string_view font);

    std::map<std::string, Face> faces_;
    std::map<std::string, Font, std::less<>> fonts_;
};
