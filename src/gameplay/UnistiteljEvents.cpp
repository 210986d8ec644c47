/*
 * Recycles what the run has left behind. At the first border it only asks for a chunk and marks
 * the entities in the pools as aged; from then on each border starts a routine that releases the
 * border's chunk, goes through the four pools one by one and then asks for the next chunk.
 */
#include "gameplay/UnistiteljEvents.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/BarrelExplode.h"
#include "gameplay/EntityProperties.h"
#include "gameplay/LevelFactory.h"
#include "gameplay/LevelPrefabProperties.h"

namespace {

constexpr float secondsPerPool = 0.02f;

/// Ages the placed entities of a pool, and frees those that were aged already.
void ageOrFree(const Object& pool) {
    for (EntityProperties* entity : EntityProperties::in(pool)) {
        // Free entities are skipped. For the others the exchange sets the mark and returns the old
        // one, so an entity placed with the mark clear survives one border and is freed at the
        // second.
        if (entity->slobodanEntitet || !std::exchange(entity->trenutnoJeAktivan, true)) continue;
        if (entity->instanciran) {
            entity->object().destroy();
            continue;
        }
        // Barrels are renewed before the entity is marked free and can be handed out again.
        for (BarrelExplode* barrel : entity->object().getAllBelow<BarrelExplode>()) barrel->ObnoviBure();
        entity->slobodanEntitet = true;
    }
}

}  // namespace

void UnistiteljEvents::onStart() {
    enemyPool = sceneObject("__EnemiesPool");
    environmentPool = sceneObject("__EnvironmentPool");
    coinsPool = sceneObject("__CoinsPool");
    specialPool = sceneObject("__SpecialPool");
}

void UnistiteljEvents::onTriggerEnter(Collider2D& other) {
    if (other.name() != LevelPrefabProperties::borderName) return;
    // Each border counts once.
    other.setEnabled(false);
    if (std::exchange(startPassed, true)) return start(vratiNazadUPool(other));
    LevelFactory::instance->Reposition();
    TrenutnoSeKoristi();
}

void UnistiteljEvents::TrenutnoSeKoristi() {
    for (const Ref<Object>& pool : {enemyPool, environmentPool, coinsPool, specialPool})
        for (EntityProperties* entity : EntityProperties::in(*pool)) entity->trenutnoJeAktivan = true;
}

Routine UnistiteljEvents::vratiNazadUPool(Ref<Collider2D> border) {
    border->get<LevelPrefabProperties>("..").slobodanTeren = LevelPrefabProperties::State::CoolingDown;
    const std::array pools{enemyPool, environmentPool, coinsPool, specialPool};
    for (const Ref<Object>& pool : pools) {
        ageOrFree(*pool);
        // Spreads the work over time: the four waits put the next Reposition at least 0.08 seconds
        // after the border.
        co_await wait(secondsPerPool);
    }
    if (!LevelFactory::trebaFinish) LevelFactory::instance->Reposition();
}
