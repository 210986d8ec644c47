#include "level/Components.h"

#include "engine/scene/Type.h"

void addLevelTypes([[maybe_unused]] TypeTable& types) {}
