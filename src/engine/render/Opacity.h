#pragma once

#include "engine/core/Component.h"

/// Multiplies the alpha of all renderers at and below its object.
class Opacity : public Component {
public:
    /// Field: alpha.
    static void describe(Type<Opacity>& type);

    float alpha = 1;
};
