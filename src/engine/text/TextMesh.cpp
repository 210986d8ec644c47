/*
 * Draws a text as one distance-field quad for each visible glyph, and reports the box that the
 * text fills. The shaped layout is fetched when first needed and dropped when the text or font
 * changes; size, anchor, alignment and line spacing are applied to it afterwards, so changing them
 * needs no new shaping. Positions are worked out in ems around the anchor, and `emsToWorld` takes
 * them to the scene.
 */
#include "engine/text/TextMesh.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Type.h"
#include "engine/text/Fonts.h"
#include "engine/text/GlyphAtlas.h"

namespace {

/// From the top of a line's em down to its baseline, which puts capitals just above the middle.
constexpr float ascent = 0.83f;
/// How far accents and outlines can reach beyond the box, in ems.
constexpr float overhang = 0.6f;

/// As fractions from the bottom left.
Vec2 pointOf(TextMesh::Anchor anchor) {
    // Relies on the enumerators running row by row from the top left: `TopRight` is 2 and gives
    // (1, 1), `Centre` is 4 and gives (0.5, 0.5), `Bottom` is 7 and gives (0.5, 0).
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, 2 - index / 3) / 2.f;
}

}  // namespace

void TextMesh::describe(Type<TextMesh>& type) {
    // `AsAnchor` has no word among the choices of `align`; it is the member's default.
    type.base<Renderer>()
        .field("text", &TextMesh::setText)
        .field("font", &TextMesh::setFont)
        .field("size", &TextMesh::characterSize)
        .choice("anchor", &TextMesh::anchor, "topLeft top topRight left centre right bottomLeft bottom bottomRight")
        .choice("align", &TextMesh::align, "left centre right")
        .field("lineSpacing", &TextMesh::lineSpacing)
        .field("outline", &TextMesh::outline)
        .field("outlineColor", &TextMesh::outlineColor);
}

bool TextMesh::covers(std::string_view text, std::string_view font) { return service<Fonts>().covers(font, text); }

void TextMesh::setText(std::string text) {
    if (text != text_) layout_.reset();
    text_ = std::move(text);
}

void TextMesh::setFont(const std::string& name) {
    if (name == font_) return;
    // Checked before anything changes, so after the error the old font and its layout still stand.
    if (!service<Fonts>().has(name)) throw Error(fmt::format("there is no font \"{}\"", name));
    font_ = name;
    layout_.reset();
}

void TextMesh::copyLook(const TextMesh& other) {
    text_ = other.text_;
    font_ = other.font_;
    // The layout is shared, not made again. If `other` has none yet, the null is copied and
    // `layout` fetches one later.
    layout_ = other.layout_;
    characterSize = other.characterSize;
    anchor = other.anchor;
    align = other.align;
    lineSpacing = other.lineSpacing;
    sortingLayer_ = other.sortingLayer_;
    order = other.order;
}

const TextLayout& TextMesh::layout() const {
    if (!layout_) layout_ = service<Fonts>().layout(font_, text_);
    return *layout_;
}

Rect TextMesh::box() const {
    const TextLayout& shaped = layout();
    if (shaped.lines.empty()) return {};
    // Three lines with a pitch of 1.2 and a spacing of 1 are 1 + 2 * 1.2 = 3.4 ems high. The
    // return above keeps `size() - 1` from wrapping round at zero lines.
    const Vec2 size{shaped.width, 1 + static_cast<float>(shaped.lines.size() - 1) * shaped.pitch * lineSpacing};
    return {-size * pointOf(anchor), size * (1.f - pointOf(anchor))};
}

Mat4 TextMesh::emsToWorld() const { return glm::scale(object().worldMatrix(), Vec3(characterSize)); }

Rect TextMesh::bounds() const { return box().transformed(emsToWorld()); }

Rect TextMesh::localBounds() const { return {box().min * characterSize, box().max * characterSize}; }

Rect TextMesh::extent() const { return grown(box(), overhang).transformed(emsToWorld()); }

void TextMesh::draw(Canvas& canvas) const {
    // Drawn first, so that the letters cover its inner part. At a text alpha of 0.5 and a canvas
    // opacity of 1 it keeps a quarter of its own alpha.
    if (outline > 0) {
        // The outline lies under the letters too, and would darken them as they fade if it did not fade faster.
        const float alpha = outlineColor.a * color.a * color.a * canvas.opacity();
        drawGlyphs(canvas, outline, outlineColor.withAlpha(alpha));
    }
    drawGlyphs(canvas, 0, color);
}

void TextMesh::drawGlyphs(Canvas& canvas, float thickening, Color tint) const {
    const Mat4 matrix = emsToWorld();
    // The root of the determinant is the mean scale of the two axes: an em 2 units high at 100
    // pixels per unit gives 1/200. A text scaled to nothing gives infinity, and the next line
    // leaves.
    const float emsPerPixel = 1 / (std::sqrt(std::abs(glm::determinant(glm::mat2(matrix)))) * canvas.pixelsPerUnit());
    if (!std::isfinite(emsPerPixel)) return;

    constexpr float reach = GlyphAtlas::reach, fieldPerEm = 0.5f / reach;
    const float softness = std::min(emsPerPixel, reach);
    // Leaves room for half the soft edge, as the field holds no distances beyond `reach`.
    thickening = std::min(thickening, reach - softness / 2);
    // Of each glyph's field only what can show is drawn, and never its outermost texels, which border on other glyphs.
    const float unused = std::max(reach - thickening - softness, 0.5f / GlyphAtlas::pixelsPerEm);

    GlyphAtlas& atlas = service<GlyphAtlas>();
    const Rect area = box();
    const float alignment = align == Align::AsAnchor ? pointOf(anchor).x : static_cast<float>(align) / 2;
    float baseline = area.max.y - ascent;
    for (const TextLayout::Line& line : layout().lines) {
        // In a box 10 ems wide, a centred line of 4 starts (10 - 4) * 0.5 = 3 ems from the left.
        const Vec2 start{area.min.x + (layout().width - line.width) * alignment, baseline};
        for (const PlacedGlyph& placed : line.glyphs) {
            // This may flush the canvas and change the texture's height, so the quad is added with
            // these `uv` before the next glyph is looked up.
            const GlyphAtlas::Glyph glyph = atlas.find(*placed.face, placed.id, canvas);
            if (glyph.area.size().x == 0) continue;
            const Rect used = grown(glyph.area, -unused);
            // Position and `uv` come from the same point, so trimming the quad crops the glyph and
            // does not stretch it.
            const auto corner = [&](float u, float v) {
                const Vec2 point = pointIn(used, {u, v});
                return Canvas::Corner{transformed(matrix, start + placed.position + point),
                                      pointIn(glyph.uv, (point - glyph.area.min) / glyph.area.size()), tint};
            };
            // The letter's own edge lies at 0.5 in the field. Thickening lowers that threshold:
            // half of `reach` gives 0.25, which takes in points further out.
            canvas.addField(atlas.texture(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                            0.5f - thickening * fieldPerEm, softness * fieldPerEm);
        }
        baseline -= layout().pitch * lineSpacing;
    }
}
