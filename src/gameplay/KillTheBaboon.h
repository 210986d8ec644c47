#pragma once

#include "engine/core/Component.h"

/// The stomp zone on an enemy's head.
class KillTheBaboon : public Component {
public:
    void turnOffColliders();
    void turnOnColliders();
    void DestoyEnemy();

    void onTriggerEnter(Collider2D& other) override;
    void onCollisionEnter(const Collision2D& collision) override;

private:
    bool collidersTurnedOff = false;
};
