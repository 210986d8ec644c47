#include "menu/Components.h"

#include "engine/scene/Type.h"

void addMenuTypes([[maybe_unused]] TypeTable& types) {}
