#pragma once

#include <map>
#include <memory>

#include "engine/core/Service.h"
#include "engine/render/Texture.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Face.h"

class Canvas;
struct FT_FaceRec_;
struct FT_LibraryRec_;

/// The distance fields of the glyphs drawn so far, in one texture. Each serves every size and every outline.
class GlyphAtlas : public Service {
public:
    static constexpr float pixelsPerEm = 64;
    /// How far a field extends beyond its glyph, in ems.
    static constexpr float reach = DistanceField::reach / pixelsPerEm;

    struct Glyph {
        /// The whole field, in ems from the glyph's origin; it has no area for a blank.
        Rect area;
        Rect uv;
    };

    GlyphAtlas();

    /// A full atlas starts afresh, after `canvas` has drawn what it gathered from it.
    Glyph find(const Face& face, unsigned id, Canvas& canvas);
    const Texture& texture() const { return *texture_; }

private:
    DistanceField render(const Face& face, unsigned id);
    glm::ivec2 makeRoom(glm::ivec2 size, Canvas& canvas);

    std::shared_ptr<FT_LibraryRec_> library_;
    /// The library owns them.
    std::map<const Face*, FT_FaceRec_*> faces_;
    std::map<std::pair<const Face*, unsigned>, Glyph> glyphs_;
    std::shared_ptr<Texture> texture_ = std::make_shared<Texture>();
    /// Glyphs fill rows from the left: where the next goes, and where the next row begins.
    glm::ivec2 pen_{0};
    int rowEnd_ = 0;
};
