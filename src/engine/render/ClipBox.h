#pragma once

#include "engine/core/Component.h"

/// Shows the renderers below its object only within a box around it: the window of a scrolling list.
class ClipBox : public Component {
public:
    /// Field: size.
    static void describe(Type<ClipBox>& type);
    /// Whether a box above `object` cuts this point away.
    static bool hides(const Object& object, Vec2 worldPoint);

    /// In world units.
    Rect bounds() const;

    Vec2 size{1};
};
