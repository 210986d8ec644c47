#pragma once

#include <string>

#include "engine/core/Component.h"

/// An early island screen, on a camera: a flick pans it sideways over twenty level markers, a shop house and a
/// free-coins ship, whose taps only write their names to the log; the back button returns to the all-worlds screen.
class IslandHolderManager : public Component {
public:
    static void describe(Type<IslandHolderManager>& /*type*/) {}

    /// The pan's bounds.
    static constexpr float leftmost = -11.87f, rightmost = 11;

private:
    void onAwake() override;
    void onUpdate() override;

    /// "Clicked on": the code of what a press hit. 1 to 20 are the levels, 21 the house, 22 the ship, 23 back.
    static int codeOf(const std::string& name);
    void pan();
    Routine goBack();

    /// "Camera".
    Ref<Object> Kamera;
    int KliknutoNa = 0;
    /// "Current": the camera's position when a pan is applied.
    float TrenutniX = 0, TrenutniY = 0;
    float forceX = 0, forceY = 0;
    float startX = 0, startY = 0, endX = 0, endY = 0;
};
