/*
 * Adds the progress components to the type table that the caller passes in, each under a text
 * spelled like its class, which has to be kept in step by hand.
 */
#include "progress/Components.h"

#include "engine/scene/Type.h"
#include "progress/DailyRewards.h"
#include "progress/PrepareScript.h"
#include "progress/RacunanjeVremena.h"
#include "progress/StagesParser.h"
#include "progress/TimeManager.h"
#include "progress/TimeReward.h"

void addProgressTypes(TypeTable& types) {
    types.add<DailyRewards>("DailyRewards");
    types.add<PrepareScript>("PrepareScript");
    types.add<RacunanjeVremena>("RacunanjeVremena");
    types.add<StagesParser>("StagesParser");
    types.add<TimeManager>("TimeManager");
    types.add<TimeReward>("TimeReward");
}
