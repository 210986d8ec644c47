#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

class Face;
struct hb_font_t;

/// One shaped glyph; its position is on the baseline, in ems.
struct PlacedGlyph {
    const Face* face;
    unsigned id;
    Vec2 position;
};

/// A font file, opened when it is first needed.
class Face {
public:
    /// Inclusive ranges of code points.
    using Letters = std::vector<std::pair<char32_t, char32_t>>;

    /// `file` is a resource. Glyphs are `scale` times their own size, and `weight` ems bolder on each side. With
    /// `letters` the face serves only those, however many more it has.
    Face(std::string file, float scale, float weight, Letters letters = {});

    std::string path() const;
    float scale() const { return scale_; }
    float weight() const { return weight_; }

    bool covers(char32_t character) const;
    /// Appends the glyphs of `characters` from `x` on, and returns where they end.
    float shape(std::span<const char32_t> characters, float x, std::vector<PlacedGlyph>& glyphs) const;

private:
    hb_font_t* font() const;

    std::string file_;
    float scale_, weight_;
    Letters letters_;
    mutable std::shared_ptr<hb_font_t> font_;
};
