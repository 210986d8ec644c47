#pragma once

#include "engine/physics/Rigidbody2D.h"

/// Pins its object's body in place.
class BodyTest : public Component {
    void onStart() override { get<Rigidbody2D>().setKind(Rigidbody2D::Kind::Static); }
};
