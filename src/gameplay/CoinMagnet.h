#pragma once

#include "engine/physics/Collider2D.h"

/// The hero's magnet. Coins fly to it by themselves; a plain object tagged "Novcic" (coin) just vanishes.
class CoinMagnet : public Component {
public:
    void onTriggerEnter(Collider2D& other) override {
        if (other.hasTag("Novcic")) other.object().setActive(false);
    }
};
