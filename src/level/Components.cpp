/*
 * Enters the level's component types in the type table, each under a text name equal to its class
 * name. The table is the only thing it changes, and the entries do not depend on one another.
 */
#include "level/Components.h"

#include "engine/scene/Type.h"
#include "level/FriendsBoard.h"
#include "level/LastScene.h"
#include "level/Loading.h"
#include "level/Manage.h"
#include "level/MissionManager.h"
#include "level/ScenaReklama.h"
#include "level/SetRandomStarsManager.h"
#include "level/legacy/ManageFull.h"

void addLevelTypes(TypeTable& types) {
    types.add<Manage>("Manage");
    types.add<FriendsBoard>("FriendsBoard");
    types.add<LastScene>("LastScene");
    types.add<ScenaReklama>("ScenaReklama");
    types.add<ManageFull>("ManageFull");
    types.add<Loading>("Loading");
    types.add<MissionManager>("MissionManager");
    types.add<SetRandomStarsManager>("SetRandomStarsManager");
}
