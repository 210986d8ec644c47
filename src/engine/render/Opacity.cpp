/*
 * Ties the field "alpha" to a float that starts at 1.
 */
#include "engine/render/Opacity.h"

#include "engine/scene/Type.h"

void Opacity::describe(Type<Opacity>& type) { type.field("alpha", &Opacity::alpha); }
