#include "progress/Components.h"

#include "engine/scene/Type.h"

void addProgressTypes([[maybe_unused]] TypeTable& types) {}
