/*
 * Registers the encounter classes in the type table it is given, each under a string key spelled
 * like its class. Every class's header is included so that the add template is instantiated with a
 * complete type. The function keeps no state of its own, and one call makes all the entries.
 */
#include "gameplay/EncounterComponents.h"

#include "engine/scene/Type.h"
#include "gameplay/BabunAnimationEvents.h"
#include "gameplay/BabunDogadjaji_new.h"
#include "gameplay/BarrelExplode.h"
#include "gameplay/BiljkaEvents.h"
#include "gameplay/BossPursuit.h"
#include "gameplay/BossScript.h"
#include "gameplay/CoinMagnet.h"
#include "gameplay/CoinVisibility.h"
#include "gameplay/CollectCoin.h"
#include "gameplay/CollectKey.h"
#include "gameplay/DestroySpearGorilla.h"
#include "gameplay/FinishEvent.h"
#include "gameplay/KillTheBaboon.h"
#include "gameplay/LianaAnimationEvent.h"
#include "gameplay/MushroomAnimationEvents.h"
#include "gameplay/MushroomDogadjaji.h"
#include "gameplay/ReappearItem.h"
#include "gameplay/RotationInfinity.h"
#include "gameplay/legacy/BabunDogadjaji.h"

void addEncounterTypes(TypeTable& types) {
    // The key is a literal, so renaming a class in code does not change the name it is registered
    // under.
    types.add<BabunAnimationEvents>("BabunAnimationEvents");
    // This class and the legacy BabunDogadjaji at the end are separate entries whose keys differ
    // only by the suffix.
    types.add<BabunDogadjaji_new>("BabunDogadjaji_new");
    types.add<BarrelExplode>("BarrelExplode");
    types.add<BiljkaEvents>("BiljkaEvents");
    types.add<BossPursuit>("BossPursuit");
    types.add<BossScript>("BossScript");
    types.add<CoinMagnet>("CoinMagnet");
    types.add<CoinVisibility>("CoinVisibility");
    types.add<CollectCoin>("CollectCoin");
    types.add<CollectKey>("CollectKey");
    types.add<DestroySpearGorilla>("DestroySpearGorilla");
    types.add<FinishEvent>("FinishEvent");
    types.add<KillTheBaboon>("KillTheBaboon");
    types.add<LianaAnimationEvent>("LianaAnimationEvent");
    types.add<MushroomAnimationEvents>("MushroomAnimationEvents");
    types.add<MushroomDogadjaji>("MushroomDogadjaji");
    types.add<ReappearItem>("ReappearItem");
    types.add<RotationInfinity>("RotationInfinity");
    types.add<BabunDogadjaji>("BabunDogadjaji");
}
