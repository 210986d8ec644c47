#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"

/// Puts `obj` in the top right corner of what its object's camera sees.
class NewBehaviourScript : public Component {
public:
    static void describe(Type<NewBehaviourScript>& type) { type.field("obj", &NewBehaviourScript::obj); }

private:
    static constexpr float depth = 10;

    void onStart() override { obj->setPosition({get<Camera>().view().max, object().position().z + depth}); }

    Ref<Object> obj;
};
