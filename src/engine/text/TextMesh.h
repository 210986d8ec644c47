#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"

struct TextLayout;

/// A text in the scene. Lines break only at "\n".
class TextMesh : public Renderer {
public:
    /// The point of the text's box that stands on the object's position.
    enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
    enum class Align { Left, Centre, Right, AsAnchor };

    /// Fields: text, font, size, anchor, align, lineSpacing, outline, outlineColor.
    static void describe(Type<TextMesh>& type);
    /// Whether that font has a glyph for every character of `text`.
    static bool covers(std::string_view text, std::string_view font = defaultFont);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// A font resource of assets/fonts.xml.
    const std::string& font() const { return font_; }
    void setFont(const std::string& name);
    /// Takes the text, its layout and its place in the drawing order from `other`, but not its colour or outline.
    void copyLook(const TextMesh& other);

    /// As wide as the longest line, and one em high for the first line; without the outline. An empty text has no size.
    Rect bounds() const override;
    /// The same in the object's own units.
    Rect localBounds() const;
    Rect extent() const override;
    void draw(Canvas& canvas) const override;

    /// The height of the em in local units; the field `size`.
    float characterSize = 1;
    Anchor anchor = Anchor::Centre;
    Align align = Align::AsAnchor;
    float lineSpacing = 1;
    /// Its width, as a fraction of the em.
    float outline = 0;
    Color outlineColor{0x33 / 255.f, 0x19 / 255.f, 0x0c / 255.f};

private:
    static constexpr std::string_view defaultFont = "SOUPOFJUSTICE";

    const TextLayout& layout() const;
    /// The text's box in ems, and the way from there to the world.
    Rect box() const;
    Mat4 emsToWorld() const;
    /// Draws every glyph `thickening` ems bolder on each side.
    void drawGlyphs(Canvas& canvas, float thickening, Color tint) const;

    std::string text_, font_{defaultFont};
    /// Made when it is first needed.
    mutable std::shared_ptr<const TextLayout> layout_;
};
