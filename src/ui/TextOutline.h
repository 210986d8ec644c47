#pragma once

#include "engine/core/Component.h"

/// Keeps eight copies of its object's text a fixed number of screen pixels around it.
class TextOutline : public Component {
public:
    static void describe(Type<TextOutline>& type);
    /// The direction of copy `i`: pixels in x and y, world units in z.
    static Vec3 GetOffset(int i);

    float pixelSize = 1;
    /// Its alpha follows the text's.
    Color outlineColor{0, 0, 0, 1};
    /// The distance doubles on a screen that is wider or taller than `doubleResolution`.
    bool resolutionDependant = false;
    int doubleResolution = 1024;

private:
    void onStart() override;
    void onLateUpdate() override;
};
