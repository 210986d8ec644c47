#pragma once

#include "engine/core/Component.h"

class VerticalScroll;

/// Pushes an item of a `VerticalScroll` a little to the right while it is near the middle of the screen.
class ItemIndent : public Component {
    void onStart() override;
    void onUpdate() override;

    Ref<VerticalScroll> parentScript;
    float centerOfScreen = 0, startPosX = 0;
};
