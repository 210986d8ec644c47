#pragma once

#include "engine/core/Component.h"

class HeroController;

/// A trigger round the hero's upper body, which makes the hero's own collider a trigger before it would bump into a
/// one-way platform.
class CheckGroundUp : public Component {
public:
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;

private:
    void onAwake() override;
    void onPhysicsStep() override;

    bool letsPass(const Collider2D& other) const;
    bool isAbove(const Collider2D& other) const;

    Ref<HeroController> player;
};
