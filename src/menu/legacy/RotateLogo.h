#pragma once

#include "engine/core/Component.h"

/// A logo that sounds as its scene starts, and spins once when something enters its trigger.
class RotateLogo : public Component {
public:
    static void describe(Type<RotateLogo>& type);

    /// Plays the first child's source, whatever the player's sound switch says.
    void PlaySound();
    /// For an event at the end of the spin.
    void AnimationDone() { animationDone = true; }
    void onTriggerEnter(Collider2D& other) override;

    static inline bool animationDone = false;

private:
    void onStart() override;
};
