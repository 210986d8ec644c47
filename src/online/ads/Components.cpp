#include "online/ads/Components.h"

#include "engine/scene/Type.h"

void addAdTypes([[maybe_unused]] TypeTable& types) {}
