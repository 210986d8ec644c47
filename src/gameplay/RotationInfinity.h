#pragma once

#include "engine/core/Component.h"

/// A prop that spins its first child and now and then hops.
class RotationInfinity : public Component {
public:
    void onCollisionEnter(const Collision2D& collision) override;

private:
    void onUpdate() override;
    void onPhysicsStep() override;

    bool jump = false, landed = true;
};
