/*
 * Registers Animation and Animator in the type table under their own names.
 */
#include "engine/animation/Components.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"

void addAnimationTypes(TypeTable& types) {
    types.add<Animation>("Animation");
    types.add<Animator>("Animator");
}
