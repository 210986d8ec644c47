/*
 * Chooses the language's font, fits the text to its collider and hands the result to the outline
 * copies, in that order, since the font changes the measured size and the copies repeat the final
 * text. The scene's size is stored once, by the first refresh, or by onStart() of a tidy text if
 * that comes first.
 */
#include "ui/TextMeshEffects.h"

#include "engine/Engine.h"
#include "engine/text/TextMesh.h"
#include "ui/LanguageManager.h"
#include "ui/TextBox.h"
#include "ui/TextMeshExtensions.h"

void TextMeshEffects::describe(Type<TextMeshEffects>& type) {
    type.field("neMenjajFont", &TextMeshEffects::neMenjajFont).field("tidy", &TextMeshEffects::tidy);
}

std::string TextMeshEffects::fontOf(std::string_view language) {
    if (language == "_en" || language == "_us") return "SOUPOFJUSTICE";
    return language == "_th" ? "Angsana New Bold" : "ARIBLK";
}

void TextMeshEffects::RefreshTextOutline(bool adjustTextSize, bool hasWhiteSpaces, bool increaseFont) {
    TextMesh& text = get<TextMesh>();
    if (!sceneSize_) sceneSize_ = text.characterSize;
    if (!neMenjajFont) text.setFont(fontOf(LanguageManager::chosenLanguage));

    if (const TextBox box(text); box && (adjustTextSize || tidy)) {
        text.characterSize = *sceneSize_;
        if (adjustTextSize)
            fit(text, hasWhiteSpaces, increaseFont);
        else
            box.shrinkExactly();
    }
    refreshCopies(text, adjustTextSize);
}

// A text that only the scene wrote keeps to its box too.
void TextMeshEffects::onStart() {
    if (!tidy || sceneSize_) return;
    sceneSize_ = get<TextMesh>().characterSize;
    if (const TextBox box(get<TextMesh>()); box) box.shrinkExactly();
}

void TextMeshEffects::fit(TextMesh& text, bool hasWhiteSpaces, bool increaseFont) {
    // A text equal to the last result has not been rewritten since, so the stored unbroken form
    // still holds. Without this test the line breaks of one fit would become input to the next.
    if (text.text() != broken_) unbroken_ = text.text();
    text.setText(unbroken_);
    TextMeshExtensions::AdjustFontSize(text, true, hasWhiteSpaces, increaseFont);
    // Takes the size just found as its floor, so it has to follow AdjustFontSize().
    if (tidy) TextBox(text).evenOut(unbroken_, *sceneSize_);
    broken_ = text.text();
}

void TextMeshEffects::refreshCopies(const TextMesh& text, bool withSize) const {
    // Any other number of children is taken to mean that they are not outline copies.
    if (object().childCount() != TextMeshExtensions::outlineCopies) return;
    for (const Object* child : object().children()) {
        auto* copy = child->tryGet<TextMesh>();
        if (!copy) continue;
        if (!neMenjajFont) copy->setFont(text.font());
        copy->setText(text.text());
        if (withSize || tidy) copy->characterSize = text.characterSize;
    }
}
