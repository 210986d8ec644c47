#include "maps/Components.h"

#include "engine/scene/Type.h"

void addMapTypes([[maybe_unused]] TypeTable& types) {}
