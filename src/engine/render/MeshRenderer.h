#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

/// Draws a file of assets/models, toon-shaded and outlined. Its rigid parts follow the bones they name.
class MeshRenderer : public Renderer {
public:
    /// Fields: model, skeleton, texture.
    static void describe(Type<MeshRenderer>& type);

    const std::string& model() const;
    void setModel(const std::string& name);

    Rect bounds() const override;

    /// Wrapped round the parts that ask for it, and tinted by `color`.
    Sprite texture;
};
