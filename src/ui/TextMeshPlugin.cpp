/*
 * Exposes the effect and its parameters as component fields and, at the start, hands them to the
 * matching builder of TextMeshExtensions, which adds the copies.
 */
#include "ui/TextMeshPlugin.h"

#include "engine/Engine.h"
#include "engine/text/TextMesh.h"
#include "ui/TextMeshExtensions.h"

void TextMeshPlugin::describe(Type<TextMeshPlugin>& type) {
    type.choice("textEffect", &TextMeshPlugin::textEffect, "None Shadow Outline SingleOutline")
        .field("outlineOffset", &TextMeshPlugin::outlineOffset)
        .field("singleOutlineOffset", &TextMeshPlugin::singleOutlineOffset)
        .field("shadowPosition", &TextMeshPlugin::shadowPosition)
        .field("effectColor", &TextMeshPlugin::effectColor);
}

// A builder that adds copies also disables this component. If the children already there make it
// return early, or the effect is None, the component stays enabled.
void TextMeshPlugin::onStart() {
    TextMesh& text = get<TextMesh>();
    switch (textEffect) {
        case TextEffect::None: break;
        case TextEffect::Shadow: TextMeshExtensions::AddShadow(text, effectColor, shadowPosition); break;
        case TextEffect::Outline: TextMeshExtensions::AddOutline(text, effectColor, outlineOffset); break;
        case TextEffect::SingleOutline:
            TextMeshExtensions::AddSingleOutline(text, effectColor, singleOutlineOffset);
            break;
    }
}
