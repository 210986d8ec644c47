#pragma once

#include "engine/core/Component.h"

class Camera;
class MonkeyController2D;

/// A background layer that scrolls while the hero runs, and wraps round when it has left the view.
class RunWithSpeed : public Component {
public:
    /// Fields: speed, continueMoving, FollowCameraHeight, IskljuciKadIzadjeIzKadra, smooth, desnaGranica.
    static void describe(Type<RunWithSpeed>& type);

    /// Units a second along x; only a negative one wraps.
    float speed = 5;
    /// Scrolls whatever the hero does.
    bool continueMoving = false;

protected:
    void onAwake() override;
    void onStart() override { izracunajOffset(); }
    /// "Compute the offset": notes the present speed, and the height above the main camera.
    void izracunajOffset();
    bool heroAdvances() const;

    Ref<MonkeyController2D> playerController;
    /// "Right border": the marker whose leaving the view wraps the layer.
    Ref<Object> desnaGranica;

private:
    void onUpdate() override;
    virtual void wrap();
    virtual bool scrolls() const;
    virtual void scroll();
    Routine SmoothMovePlan();

    Ref<Camera> bgCamera;
    bool FollowCameraHeight = false;
    /// "Switch off when it leaves the frame".
    bool IskljuciKadIzadjeIzKadra = false;
    /// The layer may slide back when the hero hits a wall; it is ready to.
    bool smooth = false, smoothMove = false;
    float offset = 0, startSpeed = 0;
};
