#pragma once

#include "engine/core/Component.h"

/// Lets the pointer drag its child "Items" up and down, which then glides and settles between two markers.
class VerticalScroll : public Component {
public:
    /// Fields: upLimit, downLimit, canScroll.
    static void describe(Type<VerticalScroll>& type);

    Ref<Object> upLimit, downLimit;
    bool canScroll = true;
    /// A drag has ended, and the list has not come to rest on a limit.
    bool released = false;

private:
    void onStart() override;
    void onUpdate() override;
    void glide();

    Ref<Object> items;
    float upLimitY = 0, downLimitY = 0;
    /// The pointer's height in the last frame of a drag, and the list's latest step.
    float startY = 0, offsetY = 0;
    bool moved = false;
};
