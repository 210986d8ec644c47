#include "gameplay/Components.h"

#include "engine/scene/Type.h"

void addGameplayTypes([[maybe_unused]] TypeTable& types) {}
