/*
 * Registers the map's component types and hands FacebookManager two callbacks that clear the popup
 * state of the two map screens. They capture nothing, since `makniPopup` is static, and so need no
 * live screen.
 */
#include "maps/Components.h"

#include "engine/scene/Type.h"
#include "maps/AllMapsManageFull.h"
#include "maps/KameraMovement.h"
#include "maps/MapTrail.h"
#include "maps/legacy/IslandHolderManager.h"
#include "online/FacebookManager.h"

void addMapTypes(TypeTable& types) {
    types.add<AllMapsManageFull>("AllMapsManageFull");
    types.add<KameraMovement>("KameraMovement");
    types.add<MapTrail>("MapTrail");
    types.add<IslandHolderManager>("IslandHolderManager");

    FacebookManager::screens.closeAllMapsPopup = [] { AllMapsManageFull::makniPopup = AllMapsManageFull::None; };
    FacebookManager::screens.closeMapPopup = [] { KameraMovement::makniPopup = KameraMovement::None; };
}
