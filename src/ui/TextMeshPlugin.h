#pragma once

#include "engine/core/Component.h"

/// Gives the text of its object an outline or a shadow of copies, once, at the start.
class TextMeshPlugin : public Component {
public:
    enum class TextEffect { None, Shadow, Outline, SingleOutline };

    static void describe(Type<TextMeshPlugin>& type);

    TextEffect textEffect = TextEffect::Outline;
    /// In local units.
    float outlineOffset = 0.05f;
    /// A factor of the size.
    float singleOutlineOffset = 1.1f;
    Vec2 shadowPosition{0};
    Color effectColor{0, 0, 0, 1};

private:
    void onStart() override;
};
