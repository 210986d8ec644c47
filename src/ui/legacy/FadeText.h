#pragma once

#include "engine/core/Component.h"

/// Fades the text of its object out when Q is released.
class FadeText : public Component {
public:
    /// From opaque, by `step` a frame.
    Routine FadeOut(float step);

private:
    void onUpdate() override;
};
