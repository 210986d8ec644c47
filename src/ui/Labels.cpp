/*
 * Finds text labels by path, writes them and refits them. The overloads all end in the one that
 * takes a `TextMesh`; those with a path first look up the object, below a root or in the whole
 * scene, and throw when there is none. Tables are written row by row, so a missing path leaves the
 * rows before it already changed.
 */
#include "ui/Labels.h"

#include "engine/Engine.h"
#include "engine/text/TextMesh.h"
#include "ui/TextMeshEffects.h"

namespace {

const Object& labelBelow(const Object& root, std::string_view path) {
    if (const Object* found = root.find(path)) return *found;
    if (const Object* found = root.findBelow(path)) return *found;
    throw Error(fmt::format("there is no label \"{}\" below \"{}\"", path, root.path()));
}

const Object& labelInScene(std::string_view path) {
    if (const Object* found = findObject(path)) return *found;
    // For "Menu/Title" a root named "Menu" is asked for "Title"; a path without a slash can name
    // the root itself.
    const std::size_t slash = path.find('/');
    for (const Object* root : rootObjects()) {
        if (root->name() == path.substr(0, slash))
            if (const Object* found = slash == path.npos ? root : root->find(path.substr(slash + 1))) return *found;
        if (const Object* found = root->findBelow(path)) return *found;
    }
    throw Error(fmt::format("there is no label \"{}\"", path));
}

}  // namespace

void setLabel(TextMesh& label, std::string text, Fit fit) {
    label.setText(std::move(text));
    // Comes after `setText` so that the refresh works on the new text. The flags are false, true,
    // true for `Off`, true, true, false for `Shrink`, and all true for `Grow`.
    if (auto* effects = label.object().tryGet<TextMeshEffects>())
        effects->RefreshTextOutline(fit != Fit::Off, true, fit != Fit::Shrink);
}

void setLabel(const Object& label, std::string text, Fit fit) { setLabel(label.get<TextMesh>(), std::move(text), fit); }

void setLabel(const Object& root, std::string_view path, std::string text, Fit fit) {
    setLabel(labelBelow(root, path), std::move(text), fit);
}

void setLabel(std::string_view path, std::string text, Fit fit) { setLabel(labelInScene(path), std::move(text), fit); }

void setNumber(TextMesh& label, int number) { setLabel(label, std::to_string(number), Fit::Off); }
void setNumber(const Object& label, int number) { setNumber(label.get<TextMesh>(), number); }

void setLabels(const Object& root, std::initializer_list<LabelRow> rows) {
    for (const LabelRow& row : rows) setLabel(root, row.path, std::string(row.text), row.fit);
}

void setLabels(std::initializer_list<LabelRow> rows) {
    for (const LabelRow& row : rows) setLabel(row.path, std::string(row.text), row.fit);
}
