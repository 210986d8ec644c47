#include "online/ads/Components.h"

#include "engine/scene/Type.h"
#include "online/ads/AdManager.h"

void addAdTypes(TypeTable& types) { types.add<adSdk::AdManager>("AdManager"); }
