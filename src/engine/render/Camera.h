#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"

class BoxCollider;

/// An orthographic camera that looks along +z and sees what lies at a greater z than its own, up to `far`.
class Camera : public Component {
public:
    /// Fields: size, minWidth, order, layers, background, viewport, far.
    static void describe(Type<Camera>& type);

    /// The live camera tagged "MainCamera"; throws when there is none.
    static Camera& main();
    /// The live cameras in drawing order.
    static std::vector<Camera*> all();
    /// What the pointer would touch at a screen point, asking the cameras from the topmost down.
    static BoxCollider* pickTopmost(Vec2 screenPoint);

    float aspect() const;
    /// What it sees, in world units.
    Rect view() const;
    /// These keep the camera's z. Viewport points run from (0, 0) at the bottom left to (1, 1).
    Vec3 viewportToWorld(Vec2 viewportPoint) const;
    Vec3 screenToWorld(Vec2 screenPoint) const;
    Vec2 worldToScreen(Vec2 worldPoint) const;
    bool sees(const Object& object) const;

    /// The tap ray: the nearest enabled collider on the camera's layers under a screen point.
    BoxCollider* pick(Vec2 screenPoint) const;
    /// The name of that collider's object, or "".
    std::string pickName(Vec2 screenPoint) const;

    /// Half the height of the view.
    float size = 15;
    float far = 1000;
    /// Greater is drawn later.
    int order = 0;
    LayerMask layers = LayerMask::all();
    /// Painted first, unless it is transparent.
    Color background{0, 0, 0, 0};
    /// Its part of the screen, as fractions.
    Rect viewport{{0, 0}, {1, 1}};

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;

    /// On a narrow screen `size` grows at start-up until the view is this wide.
    float minWidth_ = 0;
};
