#include "level/Components.h"

#include "engine/scene/Type.h"
#include "level/FriendsBoard.h"
#include "level/Manage.h"

void addLevelTypes(TypeTable& types) {
    types.add<Manage>("Manage");
    types.add<FriendsBoard>("FriendsBoard");
}
