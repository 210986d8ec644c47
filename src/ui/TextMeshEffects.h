#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class TextMesh;

/// Keeps the text of its object in the language's font and inside its box, which is the object's collider.
class TextMeshEffects : public Component {
public:
    /// Fields: neMenjajFont, tidy.
    static void describe(Type<TextMeshEffects>& type);
    /// The font resource of a language code.
    static std::string fontOf(std::string_view language);

    /// Every fit starts from the size the scene gave the text and from its unbroken form, so refits do not drift.
    void RefreshTextOutline(bool adjustTextSize, bool hasWhiteSpaces, bool increaseFont);

    /// "Do not change the font".
    bool neMenjajFont = false;
    /// The text never grows past the scene's size, never leaves its box, and has lines of about equal length.
    bool tidy = false;

private:
    void onStart() override;
    void fit(TextMesh& text, bool hasWhiteSpaces, bool increaseFont);
    void refreshCopies(const TextMesh& text, bool withSize) const;

    std::optional<float> sceneSize_;
    /// The text before and after the last fit.
    std::string unbroken_, broken_;
};
