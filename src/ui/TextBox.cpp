/*
 * Sizes and breaks a text by trial: set a size or a string, measure the mesh, compare with the
 * collider. The step methods repeat that until the text fits, while evenOut() measures each word
 * once, wraps by arithmetic and asks the mesh only to confirm. Without a collider the box is zero,
 * so it must be tested before use.
 */
#include "ui/TextBox.h"

#include "engine/core/Strings.h"
#include "engine/input/BoxCollider.h"
#include "engine/text/TextMesh.h"

namespace {

/// Of the box's height.
constexpr float smallestSize = 0.005f;

/// What stays together on a line, with its width at the size it was measured at.
struct Word {
    std::string text;
    /// What stands before it: " ", "\n", or nothing before the first.
    std::string gap;
    float width = 0;
};

// Each separator opens a new word, so two spaces in a row leave an empty word between them and no
// character is lost.
std::vector<Word> wordsOf(std::string_view text) {
    std::vector<Word> all(1);
    for (const char character : text) {
        if (character == ' ' || character == '\n')
            all.push_back({.text = {}, .gap = {character}});
        else
            all.back().text += character;
    }
    return all;
}

struct Wrapped {
    std::string text;
    int lines = 1;
};

Wrapped wrap(const std::vector<Word>& all, float spaceWidth, float lineWidth) {
    Wrapped result;
    float used = 0;
    for (const Word& word : all) {
        const float longer = used + (word.gap == " " ? spaceWidth : 0) + word.width;
        // With a space of 1 and a line of 8, widths 4, 3 and 5 add up to 4, 8, then 14, which
        // breaks before the third. The test for used > 0 keeps a first word that is too wide from
        // leaving an empty line above it.
        const bool breaks = word.gap == "\n" || (used > 0 && longer > lineWidth);
        result.text += (breaks ? "\n" : word.gap) + word.text;
        result.lines += breaks;
        used = breaks ? word.width : longer;
    }
    return result;
}

}  // namespace

TextBox::TextBox(TextMesh& text) : text_(text) {
    if (const auto* collider = text.object().tryGet<BoxCollider>()) size_ = collider->size;
}

Vec2 TextBox::textSize() const { return text_.localBounds().size(); }

void TextBox::grow() const {
    // A text measured as zero would stay zero at each step, and the loop would never end.
    if (trim(text_.text()).empty() || textSize() == Vec2(0)) return;
    while (textSize().x * growStep < size_.x && textSize().y * growStep < size_.y) text_.characterSize *= growStep;
}

bool TextBox::shrinkBy(float factor) const {
    if (text_.characterSize <= size_.y * smallestSize) return false;
    text_.characterSize *= factor;
    return true;
}

void TextBox::shrink() const {
    while (overflows() && shrinkBy(shrinkStep)) continue;
}

void TextBox::shrinkExactly() const {
    constexpr float margin = 0.999f;
    if (!overflows()) return;
    // A box of 4 by 1 and a text of 5 by 1 give room 0.8 and 1; the smaller, times the margin,
    // scales by 0.7992.
    const Vec2 room = size_ / textSize();
    text_.characterSize *= std::min(room.x, room.y) * margin;
}

void TextBox::evenOut(const std::string& unbroken, float largest) const {
    constexpr float sizeStep = 0.97f, narrowStep = 0.98f;
    const auto widthOf = [this](const std::string& text) {
        text_.setText(text);
        return textSize().x;
    };
    // The size that was found to fit is the floor.
    const float least = std::min(text_.characterSize, largest);
    const std::string fitted = text_.text();

    text_.characterSize = largest;
    std::vector<Word> all = wordsOf(unbroken);
    for (Word& word : all) word.width = widthOf(word.text);
    const float spaceWidth = widthOf("l l") - widthOf("ll");

    for (float size = largest;; size = std::max(size * sizeStep, least)) {
        text_.characterSize = size;
        // Word widths were taken at `largest`, so the line is scaled instead of them: at half that
        // size it counts as twice as wide.
        float lineWidth = size_.x * largest / size;
        const Wrapped greedy = wrap(all, spaceWidth, lineWidth);
        text_.setText(greedy.text);
        if (!overflows()) {
            if (greedy.lines == 1) return;
            const float narrowest = lineWidth / static_cast<float>(greedy.lines + 1);
            // Narrows the line until one more step would add a line, which moves words down from
            // the longer lines.
            while (lineWidth > narrowest && wrap(all, spaceWidth, lineWidth * narrowStep).lines == greedy.lines)
                lineWidth *= narrowStep;
            text_.setText(wrap(all, spaceWidth, lineWidth).text);
            return shrinkExactly();
        }
        if (size == least) return text_.setText(fitted);
    }
}

std::vector<std::string> piecesOf(std::string_view text, std::string_view separator) {
    return separator.empty() ? characters(text) : split(text, separator.front());
}
