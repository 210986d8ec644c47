/*
 * Enters the course's components in the type table, each under a text name that matches its class
 * name.
 */
#include "gameplay/CourseComponents.h"

#include "engine/scene/Type.h"
#include "gameplay/EnemyPool.h"
#include "gameplay/EntityProperties.h"
#include "gameplay/Ground.h"
#include "gameplay/LevelFactory.h"
#include "gameplay/LevelPrefabProperties.h"
#include "gameplay/SlotProperties.h"
#include "gameplay/TutorialEvents.h"
#include "gameplay/UnistiteljEvents.h"
#include "gameplay/legacy/BodyTest.h"
#include "gameplay/legacy/Demo.h"
#include "gameplay/legacy/NewBehaviourScript.h"
#include "gameplay/legacy/NivoManager.h"
#include "gameplay/legacy/UbrzanjeTest.h"
#include "gameplay/legacy/WatchVideoProperties.h"

// The compiler does not tie the text to the class, so renaming a class leaves its registered name
// as it was until the string is changed too. A further component needs both its include above and
// a line here.
void addCourseTypes(TypeTable& types) {
    types.add<EnemyPool>("EnemyPool");
    types.add<EntityProperties>("EntityProperties");
    types.add<Ground>("Ground");
    types.add<LevelFactory>("LevelFactory");
    types.add<LevelPrefabProperties>("LevelPrefabProperties");
    types.add<SlotProperties>("SlotProperties");
    types.add<TutorialEvents>("TutorialEvents");
    types.add<UnistiteljEvents>("UnistiteljEvents");

    // These six come from the legacy folder; dropping one means removing its include as well.
    types.add<BodyTest>("BodyTest");
    types.add<Demo>("Demo");
    types.add<NewBehaviourScript>("NewBehaviourScript");
    types.add<NivoManager>("NivoManager");
    types.add<UbrzanjeTest>("UbrzanjeTest");
    types.add<WatchVideoProperties>("WatchVideoProperties");
}
