#pragma once

#include "engine/scene/Type.h"
#include "engine/text/TextMesh.h"

/// Colours the text of its object when it wakes.
class GUIText_Color : public Component {
public:
    static void describe(Type<GUIText_Color>& type) { type.field("labelColor", &GUIText_Color::labelColor); }

    Color labelColor;

private:
    void onAwake() override { get<TextMesh>().color = labelColor; }
};
