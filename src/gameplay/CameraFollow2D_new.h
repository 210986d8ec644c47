#pragma once

#include "engine/core/Component.h"

class MonkeyController2D;

/// The run camera's rig, the main camera's parent. It always follows sideways, rises softly once the hero is high on
/// the screen, and drops at once.
class CameraFollow2D_new : public Component {
public:
    /// Fields: the public ones below; player and cameraTarget are the hero and its focus unless given.
    static void describe(Type<CameraFollow2D_new>& type);

    Ref<Object> cameraTarget, player;
    float smoothTime = 0.01f;
    bool cameraFollowX = true, cameraFollowY = false;
    /// Holds the camera at `cameraHeight`.
    bool cameraFollowHeight = false;
    float cameraHeight = 2.5f;
    /// A rise, or a drop, is under way.
    bool moveUp = false, moveDown = false;
    bool stopFollow = false;
    /// While set, a drop does not snap.
    bool transition = false;
    /// The part of the screen's height above which a hero in the air starts a rise.
    float upperLimit = 0.7f;

private:
    void onAwake() override;
    void onStart() override;
    void onLateUpdate() override;

    void easeToTargetHeight(float maxSpeed);

    Ref<MonkeyController2D> playerController;
    float velocity = 0;
};
