#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class Object;
class TextMesh;

/// What a refresh does beside giving a text the language's font.
enum class Fit {
    /// Lines stay as written.
    Off,
    /// A text that leaves its box is broken into lines and made smaller.
    Shrink,
    /// The same, and a small text grows into its box.
    Grow
};

/// Writes a text and refreshes it. The object may be inactive, and need not have `TextMeshEffects`.
void setLabel(TextMesh& label, std::string text, Fit fit = Fit::Grow);
void setLabel(const Object& label, std::string text, Fit fit = Fit::Grow);
/// `path` may begin at any depth below `root`, and may lead through inactive objects.
void setLabel(const Object& root, std::string_view path, std::string text, Fit fit = Fit::Grow);
/// `path` is looked for in the whole scene: among the active objects first, then among the others.
void setLabel(std::string_view path, std::string text, Fit fit = Fit::Grow);

void setNumber(TextMesh& label, int number);
void setNumber(const Object& label, int number);

/// One row of a screen's table of labels.
struct LabelRow {
    std::string_view path;
    std::string_view text;
    Fit fit = Fit::Grow;
};

void setLabels(const Object& root, std::initializer_list<LabelRow> rows);
void setLabels(std::initializer_list<LabelRow> rows);
