#pragma once

#include "engine/core/Component.h"

class Camera;

/// Zooms a camera by pinching.
class KameraZoom : public Component {
public:
    static void describe(Type<KameraZoom>& type);

private:
    void onUpdate() override;

    Ref<Camera> selectedCamera;
    /// The change of size in a frame.
    int speed = 4;
    /// In pixels: a second for each finger, and of the fingers' distance.
    float minPinchSpeed = 5, varianceInDistances = 5;
};
