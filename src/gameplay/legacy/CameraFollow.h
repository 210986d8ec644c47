#pragma once

#include "engine/core/Component.h"

/// The older run camera: eases after its target on both axes.
class CameraFollow : public Component {
public:
    static void describe(Type<CameraFollow>& type);

    Ref<Object> cameraTarget;
    float smoothTime = 0.1f;
    bool cameraFollowX = true, cameraFollowY = true;
    /// Without `cameraFollowY`, holds the main camera at `cameraHeight`.
    bool cameraFollowHeight = false;
    float cameraHeight = 2.5f;
    /// While set, the rig catches up with the target's height ever faster.
    bool changeHeight = false;

private:
    void onUpdate() override;
    Routine catchHeight();

    Vec2 velocity{0};
};
