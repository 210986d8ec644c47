#pragma once

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Type.h"

/// "Acceleration test": pushes its body up, harder in every step.
class UbrzanjeTest : public Component {
public:
    static void describe(Type<UbrzanjeTest>& type) { type.field("force", &UbrzanjeTest::force); }

private:
    static constexpr float growth = 5;

    void onPhysicsStep() override {
        get<Rigidbody2D>().addForce({0, force});
        force += growth;
    }

    float force = 100;
};
