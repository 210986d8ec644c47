#include "online/Components.h"

#include "engine/scene/Type.h"

void addOnlineTypes([[maybe_unused]] TypeTable& types) {}
