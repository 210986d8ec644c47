#pragma once

#include "engine/scene/Type.h"

/// Keeps its object on a target in the plane, without taking on the target's turn or scale.
class FreezeRotation : public Component {
public:
    static void describe(Type<FreezeRotation>& type) { type.field("tr", &FreezeRotation::tr); }

private:
    void onLateUpdate() override { object().setXY(tr->position()); }

    /// The target.
    Ref<Object> tr;
};
