/*
 * Builds outlines and shadows from child text meshes that repeat the text in another colour,
 * shifted or scaled. Each builder returns early if the number of children says that copies exist;
 * else it disables the plugin, adds the copies and sets a flag. The flags belong to the class, not
 * to one text, and SetEffectsTexts() reads them to choose which children to write.
 */
#include <array>

#include "engine/input/BoxCollider.h"
#include "engine/text/TextMesh.h"
#include "ui/TextMeshExtensions.h"
#include "ui/TextMeshPlugin.h"

namespace {

constexpr float copyDepth = 0.1f;

struct Side {
    const char* suffix;
    Vec2 direction;
};

const std::array<Side, TextMeshExtensions::outlineCopies> sides{{
    {"RightOutline", {1, 0}},
    {"LeftOutline", {-1, 0}},
    {"UpOutline", {0, 1}},
    {"DownOutline", {0, -1}},
    {"LeftUpOutline", {-1, 1}},
    {"RightUpOutline", {1, 1}},
    {"LeftDownOutline", {-1, -1}},
    {"RightDownOutline", {1, -1}},
}};

/// The plugin's work is done once any builder has run.
void retirePlugin(const TextMesh& text) {
    if (auto* plugin = text.object().tryGet<TextMeshPlugin>()) plugin->setEnabled(false);
}

TextMesh& addCopy(const TextMesh& text, const char* suffix, Color color, Vec2 offset) {
    TextMesh& copy = TextMeshExtensions::addTextChild(text, text.name() + suffix);
    copy.color = color;
    copy.object().setLocalPosition({offset, copyDepth});
    return copy;
}

// A text without a collider gives its copy none, and a collider that is switched off stays off on
// the copy.
void copyCollider(const TextMesh& text, const TextMesh& copy) {
    const auto* original = text.object().tryGet<BoxCollider>();
    if (!original) return;
    auto& collider = copy.object().add<BoxCollider>();
    collider.size = original->size;
    collider.centre = original->centre;
    collider.setEnabled(original->enabled());
}

}  // namespace

TextMesh& TextMeshExtensions::addTextChild(const TextMesh& text, std::string name) {
    Object& child = Object::create(std::move(name), &text.object());
    auto& copy = child.add<TextMesh>();
    copy.copyLook(text);
    return copy;
}

void TextMeshExtensions::AddOutline(TextMesh& toAdjust, Color outlineColor, float offset) {
    // Only exactly eight children count as an outline; a text with three others still gets its
    // copies, which makes eleven.
    if (toAdjust.object().childCount() == outlineCopies) return;
    retirePlugin(toAdjust);
    for (const Side& side : sides) addCopy(toAdjust, side.suffix, outlineColor, side.direction * offset);
    outLine = true;
}

void TextMeshExtensions::AddShadow(TextMesh& toAdjust, Color shadowColor, Vec2 offset) {
    if (toAdjust.object().childCount() > 0) return;
    retirePlugin(toAdjust);
    copyCollider(toAdjust, addCopy(toAdjust, "Shadow", shadowColor, offset));
    shadow = true;
}

void TextMeshExtensions::AddSingleOutline(TextMesh& toAdjust, Color shadowColor, float offset) {
    if (toAdjust.object().childCount() > 0) return;
    retirePlugin(toAdjust);
    struct Copy {
        const char* suffix;
        float scale, x;
    };
    // An offset of 1.1 gives factors of 1.1, 0.909, 0.901 and 1, so there are copies both larger
    // and smaller than the text. It must not be 0, since the second factor divides by it.
    for (const auto& [suffix, scale, x] :
         {Copy{"Outline", offset, 0}, Copy{"Outline2", 1 / offset, 0}, Copy{"Outline3", 1 / (offset + 0.01f), -0.017f},
          Copy{"Outline4", 1, 0.04f}}) {
        TextMesh& copy = addCopy(toAdjust, suffix, shadowColor, {x, 0});
        copy.characterSize *= scale;
        copyCollider(toAdjust, copy);
    }
    singleOutline = true;
}

void TextMeshExtensions::SetEffectsTexts(TextMesh* toAdjust, bool otherChildren) {
    if (!toAdjust) return;
    const Object& object = toAdjust->object();
    const auto write = [&](int index, const char* suffix) {
        // By index, the copies must be the first children. By name they may stand anywhere, but
        // the object must keep the name it had when they were made.
        const Object& copy = otherChildren ? object.at(object.name() + suffix) : object.child(index);
        copy.get<TextMesh>().setText(toAdjust->text());
    };
    if (outLine) {
        // Once any text has been outlined, this branch serves every text, so the count decides
        // whether this one has copies to write.
        if (object.childCount() != outlineCopies) return;
        for (int i = 0; i < outlineCopies; ++i) write(i, sides[i].suffix);
    } else if (!shadow && singleOutline) {
        write(0, "Outline");
    }
}
