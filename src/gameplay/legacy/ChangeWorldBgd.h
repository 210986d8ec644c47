#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Type.h"

/// Gives the main camera's "Background" the looks of the object "TempBgd".
class ChangeWorldBgd : public Component {
public:
    static void describe(Type<ChangeWorldBgd>& type) { type.method("ChangeBgd", &ChangeWorldBgd::ChangeBgd); }

    void ChangeBgd() {
        const auto& next = sceneObject("TempBgd").get<SpriteRenderer>();
        auto& background = Camera::main().get<SpriteRenderer>("Background");
        background.sprite = next.sprite;
        background.color = next.color;
    }
};
