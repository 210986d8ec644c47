#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"

/// Gives its sprite the colour in which the background layer on its parent goes on downward.
class LayerFill : public Component {
private:
    void onAwake() override {
        const std::string& below = object().up().get<SpriteRenderer>().sprite.note("below");
        read(Field{below, Element()}, get<SpriteRenderer>().color);
    }
};
