#include "online/Components.h"

#include "engine/scene/Type.h"
#include "online/FacebookManager.h"

void addOnlineTypes(TypeTable& types) { types.add<FacebookManager>("FacebookManager"); }
