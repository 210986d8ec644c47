#include "menu/Components.h"

#include "engine/scene/Type.h"
#include "menu/MainScene.h"

void addMenuTypes(TypeTable& types) { types.add<MainScene>("MainScene"); }
