#pragma once

#include "engine/core/Component.h"

/// Shifts a layer against the main camera's travel, so that it seems to lie at a distance.
class Parallax : public Component {
public:
    /// Fields: factor, period, shiftRange, ridesOnView.
    static void describe(Type<Parallax>& type);

private:
    void onAwake() override;
    void onLateUpdate() override;

    /// How much of the camera's travel it shows: 0 at the horizon, 1 in the plane of the run.
    Vec2 factor{0};
    /// The width after which its picture repeats.
    float period = 1;
    /// The least and the most that it is shifted upward.
    Vec2 shiftRange{-noLimit, noLimit};
    /// Its place counts from the middle of the main view's lower edge: for a layer that the main camera draws.
    bool ridesOnView = false;

    Vec2 home{0};
    float restingHeight = 0;
};
