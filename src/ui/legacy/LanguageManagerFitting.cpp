/*
 * Fits texts into limited space. SplitTextIntoRows only counts characters, while AdjustFontSize
 * and helpfunk measure the text against its TextBox: both call grow first, then shrink the text or
 * have Wrapper lay it out word by word. helpfunk pauses for a frame and a tenth of a second
 * between the wrapping steps.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/text/TextMesh.h"
#include "ui/LanguageManager.h"
#include "ui/TextBox.h"

namespace {

constexpr float watchSeconds = 0.1f;

std::string wordSeparator() {
    return LanguageManager::chosenLanguage == "_jp" || LanguageManager::chosenLanguage == "_ch" ? "" : " ";
}

int lengthOf(std::string_view text) { return static_cast<int>(characters(text).size()); }

/// Wraps a text greedily, one step at a time, and starts over at a smaller size whenever it overflows.
class Wrapper {
public:
    explicit Wrapper(const TextMesh& text) : words_(piecesOf(text.text(), separator_)) {}

    bool hasWords() const { return words_.size() > 1; }

    /// Adds a word, or moves the last one to a new line. False once there is nothing more to do.
    bool step(TextMesh& text) {
        const TextBox box(text);
        // The first word has nothing to break from, and justBroke_ keeps a word that is too wide
        // by itself from being broken off again and again.
        if (next_ > 1 && !justBroke_ && box.tooWide()) {
            logDebug(fmt::format("{}>={}", next_, words_.size()));
            text.setText(before_ + "\n" + words_[next_ - 1]);
            justBroke_ = true;
            return true;
        }
        // Starting over at word 0 replaces the whole text at the smaller size. When shrinkBy
        // refuses, the layout goes on at the current size.
        if (next_ > 0 && box.overflows() && box.shrinkBy(TextBox::shrinkStep)) {
            logDebug("again");
            logDebug(fmt::format("{}{}{}", next_, box.tooWide() ? "##" : "###", words_.size()));
            next_ = 0;
        }
        if (next_ == words_.size()) {
            logDebug("enddd");
            return false;
        }
        logDebug(fmt::format("{}<{}", next_, words_.size()));
        before_ = text.text();
        text.setText(next_ == 0 ? words_.front() : before_ + separator_ + words_[next_]);
        ++next_;
        justBroke_ = false;
        return true;
    }

private:
    // Declared before words_, because the constructor splits the text with it and members are
    // initialised in the order of declaration.
    std::string separator_ = wordSeparator();
    std::vector<std::string> words_;
    std::size_t next_ = 0;
    /// The text without its last word.
    std::string before_;
    bool justBroke_ = false;
};

}  // namespace

std::string LanguageManager::SplitTextIntoRows(std::string originalText, int rowLimit) {
    std::ranges::replace(originalText, '\n', ' ');
    if (lengthOf(originalText) < rowLimit) return originalText;

    const std::string separator = wordSeparator();
    std::vector<std::string> rows;
    for (const std::string& word : piecesOf(originalText, separator)) {
        // The separator counts too: with a limit of 10 and spaces, "one two three" gives "one two
        // " (4 + 3 is under 10) and "three " (8 + 5 is not).
        if (rows.empty() || lengthOf(rows.back()) + lengthOf(word) >= rowLimit) rows.emplace_back();
        rows.back() += word + separator;
    }
    return join(rows, "\n");
}

void LanguageManager::AdjustFontSize(TextMesh& toAdjust, bool rowSplit) {
    const TextBox box(toAdjust);
    if (!box) return;
    box.grow();
    if (!rowSplit) {
        while (box.tooWide() && box.tooTall() && box.shrinkBy(TextBox::shrinkStep)) continue;
        return;
    }
    Wrapper wrapper(toAdjust);
    while (wrapper.hasWords() && wrapper.step(toAdjust)) continue;
}

Routine LanguageManager::helpfunk(Ref<TextMesh> toAdjust) {
    const TextBox box(*toAdjust);
    if (!box) co_return;
    box.grow();
    while (glm::all(glm::lessThan(box.size(), box.textSize() * TextBox::shrinkStep)) &&
           box.shrinkBy(TextBox::shrinkStep))
        continue;

    Wrapper wrapper(*toAdjust);
    // The text is checked again after each pause, since it may be destroyed in the meantime.
    while (wrapper.hasWords() && toAdjust && wrapper.step(*toAdjust)) {
        co_await nextFrame();
        co_await wait(watchSeconds);
    }
}
