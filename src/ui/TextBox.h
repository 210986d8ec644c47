#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class TextMesh;

/// A text measured against the collider of its object. Both are taken in the object's own units, so a popup that is
/// turned or scaled to nothing at the moment fits its texts all the same.
class TextBox {
public:
    static constexpr float growStep = 1.1f, shrinkStep = 0.9f;

    explicit TextBox(TextMesh& text);

    /// There is a box, with a width and a height.
    explicit operator bool() const { return size_.x > 0 && size_.y > 0; }
    Vec2 size() const { return size_; }
    Vec2 textSize() const;

    bool tooWide() const { return textSize().x > size_.x; }
    bool tooTall() const { return textSize().y > size_.y; }
    bool overflows() const { return tooWide() || tooTall(); }
    bool fits() const { return textSize().x < size_.x && textSize().y < size_.y; }

    /// Grows in steps while one more step would still fit. A text with nothing to see stays as it is.
    void grow() const;
    /// Multiplies the size by `factor`, unless the text is already too small to read; says whether it did.
    bool shrinkBy(float factor) const;
    /// Shrinks in steps while the text overflows.
    void shrink() const;
    /// Shrinks by no more than it must.
    void shrinkExactly() const;
    /// Shows `unbroken` as large as it goes, up to `largest`, on the fewest lines and those of about equal length.
    void evenOut(const std::string& unbroken, float largest) const;

private:
    TextMesh& text_;
    Vec2 size_{0};
};

/// The words of a text, which are joined by `separator`; its characters when that is empty.
std::vector<std::string> piecesOf(std::string_view text, std::string_view separator);
