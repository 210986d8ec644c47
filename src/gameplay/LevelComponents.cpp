/*
 * Enters the level's component types in a type table, each under a string equal to its class name.
 */
#include "gameplay/LevelComponents.h"

#include "engine/scene/Type.h"
#include "gameplay/FriendsBoard.h"
#include "gameplay/LastScene.h"
#include "gameplay/Loading.h"
#include "gameplay/Manage.h"
#include "gameplay/MissionManager.h"
#include "gameplay/ScenaReklama.h"
#include "gameplay/SetRandomStarsManager.h"
#include "gameplay/legacy/ManageFull.h"

// A new type needs both its header above and a line here to be known to the table by name.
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
