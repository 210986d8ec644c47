#pragma once

#include <vector>

#include "engine/render/SpriteMesh.h"

/// A smooth road through a row of objects, laid from a picture that runs from left to right.
class MapTrail : public SpriteMesh {
public:
    /// Fields: through, image, width.
    static void describe(Type<MapTrail>& type);

private:
    void onAwake() override;
    /// Evenly spaced points along the curve, in local units.
    std::vector<Vec2> centreLine(float spacing) const;

    std::vector<Ref<Object>> through_;
    Sprite image_;
    float width_ = 1;
};
