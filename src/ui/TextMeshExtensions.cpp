/*
 * Lays a text out piece by piece, measuring it after each change. AdjustFontSize() grows the first
 * piece to the box, then adds the others, shrinking the text or joining two lines when it
 * overflows; AdjustFontSplitRows() changes only the breaks. The mesh itself holds the trial text,
 * so a trial that fails is undone by setting the earlier string again.
 */
#include "ui/TextMeshExtensions.h"

#include <algorithm>

#include "engine/text/TextMesh.h"
#include "ui/TextBox.h"

namespace {

constexpr float joinShrinkStep = 0.96f;

int lineBreaksIn(const std::string& text) { return static_cast<int>(std::ranges::count(text, '\n')); }

/// Shrinks an overflowing text, trying at each size to do without line break `count`. True when that made it fit.
bool shrinkOrJoin(TextMesh& text, const TextBox& box, std::string_view separator, int count) {
    while (box.overflows()) {
        const std::string saved = text.text();
        // With one piece before, count is 0 and nothing is replaced; the recount then gives 1, and
        // the next round tries the join one step smaller.
        text.setText(TextMeshExtensions::ReplaceNextOccurence(saved, "\n", separator, count));
        if (box.fits()) return true;
        count = lineBreaksIn(text.text());
        text.setText(saved);
        if (!box.shrinkBy(joinShrinkStep)) break;
    }
    return false;
}

}  // namespace

void TextMeshExtensions::AdjustFontSize(TextMesh& toAdjust, bool rowSplit, bool hasWhiteSpaces, bool increaseFont) {
    const TextBox box(toAdjust);
    if (!box) return;
    if (increaseFont)
        box.grow();
    else if (box.fits())
        return;

    const std::string separator = hasWhiteSpaces ? " " : "";
    const std::vector<std::string> pieces = piecesOf(toAdjust.text(), separator);
    if (!rowSplit || pieces.size() < 2) return box.shrink();

    toAdjust.setText(pieces.front());
    // Done even without increaseFont: from here on the size only goes down, so it has to start at
    // the largest.
    box.grow();
    bool joined = false;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::string previous = toAdjust.text();
        if (joined) toAdjust.setText(previous + separator + pieces[i]);
        if (!joined || box.overflows()) toAdjust.setText(previous + "\n" + pieces[i]);
        // Once a join has fitted, later pieces are first tried on the last line; before that each
        // gets a line of its own.
        joined |= shrinkOrJoin(toAdjust, box, separator, lineBreaksIn(previous));
    }
}

void TextMeshExtensions::AdjustFontSplitRows(TextMesh& toAdjust, bool hasWhiteSpaces) {
    const TextBox box(toAdjust);
    const std::string separator = hasWhiteSpaces ? " " : "";
    const std::vector<std::string> pieces = piecesOf(toAdjust.text(), separator);
    if (!box || pieces.size() < 2) return;

    toAdjust.setText(pieces.front());
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const std::string previous = toAdjust.text();
        toAdjust.setText(previous + separator + pieces[i]);
        if (box.tooWide()) toAdjust.setText(previous + "\n" + pieces[i]);
    }
}

int TextMeshExtensions::IndexOfOccurence(std::string_view s, std::string_view match, int occurence) {
    if (occurence < 1) return -1;
    std::size_t position = 0;
    for (int found = 0; found < occurence; ++found) {
        // The search resumes one past the last hit, and starts at 1: in "a b c" the second space
        // is found at 3. Overlapping matches count.
        position = s.find(match, position + 1);
        if (position == s.npos) return -1;
    }
    return static_cast<int>(position);
}

std::string TextMeshExtensions::ReplaceNextOccurence(std::string Source, std::string_view Find,
                                                     std::string_view Replace, int n) {
    if (const int position = IndexOfOccurence(Source, Find, n); position >= 0)
        Source.replace(position, Find.size(), Replace);
    return Source;
}

std::string TextMeshExtensions::ReplaceLastOccurrence(std::string Source, std::string_view Find,
                                                      std::string_view Replace) {
    // Unlike IndexOfOccurence(), this search also finds a match at position 0.
    if (const std::size_t position = Source.rfind(Find); position != Source.npos)
        Source.replace(position, Find.size(), Replace);
    return Source;
}
