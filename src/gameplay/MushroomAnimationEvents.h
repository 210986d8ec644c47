/*
 * Ends a mushroom flight by handing the hero back to physics, with his running speed, a downward
 * push and his controls.
 */
#pragma once

#include "engine/scene/Type.h"
#include "gameplay/MonkeyController2D.h"

/// Receives the event at the end of a spring mushroom's flight.
class MushroomAnimationEvents : public Component {
public:
    static void describe(Type<MushroomAnimationEvents>& type) {
        type.method("ReturnFromMushroom", &MushroomAnimationEvents::ReturnFromMushroom);
    }

private:
    void ReturnFromMushroom() {
        constexpr float fallSpeed = 10;
        MonkeyController2D& hero = *MonkeyController2D::Instance();
        // Released first, so that the new velocity acts on a body that falls by itself.
        hero.body().setKinematic(false);
        hero.body().setVelocity({hero.maxSpeedX, -fallSpeed});
        hero.SlideNaDole = hero.Glide = true;
    }
};
