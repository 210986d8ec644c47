#include "menu/Components.h"

#include "engine/scene/Type.h"
#include "menu/MainScene.h"
#include "menu/legacy/MainMenuManage.h"
#include "menu/legacy/MainMenuManageFull.h"
#include "menu/legacy/MainMenuManager.h"
#include "menu/legacy/RotateLogo.h"

void addMenuTypes(TypeTable& types) {
    types.add<MainScene>("MainScene");

    types.add<MainMenuManage>("MainMenuManage");
    types.add<MainMenuManageFull>("MainMenuManageFull");
    types.add<MainMenuManager>("MainMenuManager");
    types.add<RotateLogo>("RotateLogo");
}
