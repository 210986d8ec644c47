#pragma once

#include "engine/core/Component.h"

/// Holds its object at one place in the world, at its natural size, however its ancestors are moved and scaled.
/// With a camera below it, far from everything else, that makes a picture which fills the screen in any scene.
class Pinned : public Component {
public:
    /// Fields: place.
    static void describe(Type<Pinned>& type);

private:
    void onAwake() override { onLateUpdate(); }
    void onLateUpdate() override;

    Vec3 place_{0};
};
