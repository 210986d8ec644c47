#pragma once

#include <vector>

#include "engine/core/Component.h"

/// A box for tap rays and for fitting texts. It takes no part in the 2D physics.
class BoxCollider : public Component {
public:
    /// Fields: size, centre.
    static void describe(Type<BoxCollider>& type);
    static const std::vector<BoxCollider*>& allLive();

    /// In world units, also while it is disabled.
    Rect bounds() const;
    /// The world z at which a tap ray meets it.
    float depth() const;

    Vec2 size{1};
    Vec3 centre{0};

private:
    void onEnable() override;
    void onDisable() override;
};
