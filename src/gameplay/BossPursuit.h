#pragma once

#include <optional>

#include "engine/core/Component.h"

/// Keeps the chasing boss on the ground and just behind the hero, over any cliff. The boss is as fast as the hero, who
/// could never win back the ground lost at a wall: so it gains only slowly on a hero who is held up, and falls back
/// again afterwards.
class BossPursuit : public Component {
public:
    static void describe(Type<BossPursuit>& type);

private:
    void onAwake() override;
    void onLateUpdate() override;

    /// On a narrow screen the camera looks back while the boss makes its entrance.
    void frameEntrance(Object& focus, bool entering);
    void followGround(float heroY);
    void shakeGround();

    /// Its distance behind the hero: as the scene begins, and now.
    float fullGap = 0, gap = 0;
    float lastHeroX = 0;
    std::optional<float> usualFocusX;
    /// Seconds since the hero last moved ahead.
    float heldUp = 0;
};
