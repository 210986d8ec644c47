#include "shop/Components.h"

#include "engine/scene/Type.h"

void addShopTypes([[maybe_unused]] TypeTable& types) {}
