#pragma once

#include <string>

#include "engine/render/Renderer.h"

/// A text in the scene. Lines break only at "\n".
class TextMesh : public Renderer {
public:
    /// Fields: text, font, size, anchor, align, lineSpacing, outline, outlineColor.
    static void describe(Type<TextMesh>& type);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// A font resource of assets/fonts.xml.
    const std::string& font() const { return font_; }
    void setFont(const std::string& name);

    Rect bounds() const override;

    /// The height of the em in local units; the field `size`.
    float characterSize = 1;

private:
    std::string text_, font_;
};
