#pragma once

#include "engine/scene/Type.h"
#include "gameplay/KillTheBaboon.h"

/// On a spear: a shielded hero who touches it fells its bearer.
class DestroySpearGorilla : public Component {
public:
    static void describe(Type<DestroySpearGorilla>& type) { type.field("gorilla", &DestroySpearGorilla::gorilla); }

    void DestroyGorilla() { gorilla->DestoyEnemy(); }

private:
    Ref<KillTheBaboon> gorilla;
};
