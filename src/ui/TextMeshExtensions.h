#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

class TextMesh;

/// Fits a text into the collider of its object, and gives it an outline or a shadow made of copies of itself.
class TextMeshExtensions {
public:
    static constexpr int outlineCopies = 8;

    /// `rowSplit` allows line breaks: at spaces when `hasWhiteSpaces`, else between any two characters.
    static void AdjustFontSize(TextMesh& toAdjust, bool rowSplit, bool hasWhiteSpaces, bool increaseFont);
    /// Breaks lines at the box's width, and leaves the size alone.
    static void AdjustFontSplitRows(TextMesh& toAdjust, bool hasWhiteSpaces);

    /// Where `match` occurs for the `occurence`-th time, counted from 1 and never at position 0; else -1.
    static int IndexOfOccurence(std::string_view s, std::string_view match, int occurence);
    static std::string ReplaceNextOccurence(std::string Source, std::string_view Find, std::string_view Replace, int n);
    static std::string ReplaceLastOccurrence(std::string Source, std::string_view Find, std::string_view Replace);

    /// Eight shifted copies, unless the text has exactly eight children.
    static void AddOutline(TextMesh& toAdjust, Color outlineColor, float offset);
    /// One shifted copy, unless the text has a child.
    static void AddShadow(TextMesh& toAdjust, Color shadowColor, Vec2 offset);
    /// Four scaled copies, unless the text has a child.
    static void AddSingleOutline(TextMesh& toAdjust, Color shadowColor, float offset);
    /// Writes the text into its copies, which are found by name when it has `otherChildren`.
    static void SetEffectsTexts(TextMesh* toAdjust, bool otherChildren);

    /// A child of the text that shows the same in the same way.
    static TextMesh& addTextChild(const TextMesh& text, std::string name);

    /// Which of the builders have ever run.
    static inline bool outLine = false, shadow = false, singleOutline = false;
};
