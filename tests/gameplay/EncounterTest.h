#pragma once

#include "HeroTest.h"
#include "gameplay/BabunDogadjaji_new.h"
#include "gameplay/Manage.h"

/// The real hero running at the game's own enemies, pickups and props.
class EncounterTest : public HeroTest {
protected:
    /// Starts a run with nothing earned, at `prefab` with the given attributes.
    Object& meet(std::string_view prefab, std::string_view attributes, std::string_view profile = flat) {
        begin(profile);
        Manage::clearCounts();
        return place(prefab, attributes);
    }

    Object& place(std::string_view prefab, std::string_view attributes) {
        Object& thing = build(fmt::format(R"(<use prefab="{}" {}/>)", prefab, attributes));
        for (auto* enemy : thing.getAllBelow<BabunDogadjaji_new>()) enemy->ResetujBabuna();
        return thing;
    }

    /// Puts the hero in the air, as in the middle of a jump.
    void fly(Vec2 from, Vec2 velocity) {
        hero->object().setXY(from);
        hero->body().setVelocity(velocity);
        hero->state = State::jumped;
    }

    static bool earnsPoints() { return Manage::points > 0; }
};
