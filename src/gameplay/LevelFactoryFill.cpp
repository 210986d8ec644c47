// Filling a chunk's slots from the pools, and forcing what the missions ask for into the first chunks.

#include "engine/Engine.h"
#include "gameplay/BabunDogadjaji_new.h"
#include "gameplay/EntityProperties.h"
#include "gameplay/LevelFactory.h"
#include "gameplay/LevelPrefabProperties.h"
#include "gameplay/SlotProperties.h"

namespace {

using State = MissionQuota::State;
using Mark = MissionQuota::Mark;

constexpr float secondsPerSlot = 0.05f, secondsAfterSpecials = 0.5f;

int roll() { return gameRandom().range(0, 100); }
// Rolls run from 0 to 99, so a chance of 0 never passes and one of 100 always does; a chance of 30
// needs a roll of at least 70, which 30 of the 100 values give.
bool passes(int chance, int rolled) { return chance >= 100 - rolled; }

/// One of the candidates, if it then passes its own chance.
EntityProperties* draw(const std::vector<EntityProperties*>& candidates) {
    if (candidates.empty()) return nullptr;
    EntityProperties* entity = candidates[gameRandom().range(0, static_cast<int>(candidates.size()))];
    // A candidate that fails its chance is not replaced by another, so the slot can stay empty:
    // two candidates with a chance of 50 each still fill it only half the time.
    return passes(entity->Verovatnoca, roll()) ? entity : nullptr;
}

/// Counts one more appearance, unless the entity has had all it may have.
bool countAppearance(EntityProperties& entity) {
    // A limit of 0 means no limit; with a limit of 2 the third call is refused.
    if (entity.maxBrojPojavljivanja != 0 && entity.brojPojavljivanja >= entity.maxBrojPojavljivanja) return false;
    ++entity.brojPojavljivanja;
    return true;
}

void scaleAtRandom(EntityProperties& entity) {
    if (!entity.DozvoljenoSkaliranje) return;
    // Measured from originalScale and not from the current scale, so an entity that is used again
    // does not keep growing.
    entity.object().setLocalScale(Vec3(gameRandom().range(entity.originalScale.x, 2 * entity.originalScale.x)));
}

void resetBaboons(const EntityProperties& group) {
    if (group.Type >= EntityType::firstTrap && group.Type <= EntityType::tnt) return;
    for (const Object* member : group.object().children())
        member->get<BabunDogadjaji_new>("BaboonReal/_MajmunceNadrlja").ResetujBabuna();
}

bool isHeldBack(std::span<MissionQuota* const> kinds, const EntityProperties& entity) {
    return std::ranges::any_of(kinds, [&](const MissionQuota* kind) {
        return kind->entityType == entity.Type && kind->state == State::HeldBack;
    });
}

}  // namespace

std::array<MissionQuota*, 4> LevelFactory::enemyKinds() {
    return {&leteciBabuni, &leteceGorile, &boomerangBabuni, &kopljeGorile};
}

std::array<MissionQuota*, 3> LevelFactory::diamondKinds() { return {&plaviDijamant, &crveniDijamant, &zeleniDijamant}; }

// Without a kind the state goes to all seven, one call each. An inactive kind keeps its state, and
// HeldBack is taken only by a kind for which isDue(lastChunk) holds, so a request can leave a kind
// unchanged.
void LevelFactory::KorigujVerovatnocuZbogMisije(State state, MissionQuota* kind) {
    if (!kind) {
        for (MissionQuota* each : enemyKinds()) KorigujVerovatnocuZbogMisije(state, each);
        for (MissionQuota* each : diamondKinds()) KorigujVerovatnocuZbogMisije(state, each);
    } else if (*kind->active && (state != State::HeldBack || kind->isDue(MissionQuota::lastChunk))) {
        kind->state = state;
    }
}

void LevelFactory::izbrojPosebne() {
    for (const MissionQuota* kind : enemyKinds()) brojPosebnihNeprijatelja += *kind->active;
    for (const MissionQuota* kind : diamondKinds()) brojPosebnihDijamanata += *kind->active;
}

bool LevelFactory::proveriDaLiNeprijateljUcestvujeUMisiji(int code) const {
    constexpr int firstCode = 3;
    // The order follows the codes and differs from that of enemyKinds: code 5 gives index 2 and so
    // leteceGorile. Codes below 3 or above 6 are rejected before the array is indexed.
    const std::array kinds{&leteciBabuni, &boomerangBabuni, &leteceGorile, &kopljeGorile};
    return code >= firstCode && code - firstCode < std::ssize(kinds) && kinds[code - firstCode]->state == State::Forced;
}

bool LevelFactory::proveriDaLiDijamantUcestvujeUMisiji(int code) const {
    return std::ranges::any_of(
        std::array{&plaviDijamant, &crveniDijamant, &zeleniDijamant},
        [&](const MissionQuota* kind) { return kind->entityType == code && kind->state == State::Forced; });
}

bool LevelFactory::wants(const MissionQuota& kind) const {
    // A Forced kind is not wanted, which keeps one that was just placed from being placed again
    // until releaseForced has set it back to Normal.
    return kind.isDue(brojacPrefaba) && kind.state == State::Normal;
}

void LevelFactory::countForced(MissionQuota& kind) {
    KorigujVerovatnocuZbogMisije(State::Forced, &kind);
    kind.advance();
    kind.postavljen_u_prefabu = Mark::Done;
}

void LevelFactory::releaseForced(std::span<MissionQuota* const> kinds) {
    for (MissionQuota* kind : kinds)
        if (kind->state == State::Forced) KorigujVerovatnocuZbogMisije(State::Normal, kind);
}

bool LevelFactory::fits(const EntityProperties& entity, const SlotProperties& slot) const {
    return entity.slobodanEntitet && entity.minimumLevel <= level && slot.allows(entity.Type);
}

bool LevelFactory::forcePooled(MissionQuota& kind, EntityProperties& entity, const SlotProperties& slot) {
    if (!wants(kind) || entity.Type != kind.entityType) return false;
    // These two ignore what the slot allows; plaviDijamant and the enemy kinds do not.
    const bool goesAnywhere = &kind == &crveniDijamant || &kind == &zeleniDijamant;
    // Written before the checks, so it stands if one of them fails; countForced turns it into
    // Done. At the end of a chunk passOnRefusedQuotas reads the mark.
    kind.postavljen_u_prefabu = Mark::Refused;
    if (!goesAnywhere && !slot.allows(entity.Type)) return false;
    // An entity in use leaves Refused here, which is what lets needsCreating ask for a new one. A
    // free entity of the same type further on in the pool overwrites it with Done.
    kind.postoji_u_poolu = entity.slobodanEntitet ? Mark::Done : Mark::Refused;
    if (!entity.slobodanEntitet) return false;
    countForced(kind);
    entity.placeOn(slot.object());
    ++entity.brojPojavljivanja;
    return true;
}

// A true result has already counted the kind as placed, so the caller must create one at once.
// Clearing the mark keeps an old refusal from creating another entity later.
bool LevelFactory::needsCreating(MissionQuota& kind) {
    if (kind.postoji_u_poolu != Mark::Refused || !wants(kind)) return false;
    countForced(kind);
    kind.postoji_u_poolu = Mark::None;
    return true;
}

Routine LevelFactory::DodavanjeEnvironment(const Ref<LevelPrefabProperties>& chunk) {
    return fillAtRandom(chunk->environmentsSlots, environmentPool, false);
}

Routine LevelFactory::DodavanjeNovcica(const Ref<LevelPrefabProperties>& chunk) {
    return fillAtRandom(chunk->coinsSlots, coinsPool, true);
}

// The slots and the pool come by value, because the routine goes on after its caller's arguments
// may be gone.
Routine LevelFactory::fillAtRandom(std::vector<Ref<SlotProperties>> slots, Ref<Object> pool, bool areCoins) {
    if (slots.empty()) co_return;
    // One roll serves the whole chunk: at 60, all slots with a chance of 40 or more pass together
    // and the others stay empty.
    const int rolled = roll();
    for (const Ref<SlotProperties>& slot : slots) {
        if (passes(slot->Verovatnoca, rolled)) {
            Candidates candidates = EntityProperties::in(*pool);
            std::erase_if(candidates, [&](const EntityProperties* entity) { return !fits(*entity, *slot); });
            if (EntityProperties* entity = draw(candidates); entity && (!areCoins || countAppearance(*entity))) {
                if (!areCoins) scaleAtRandom(*entity);
                entity->placeOn(slot->object());
            }
        }
        co_await wait(secondsPerSlot);
    }
}

Routine LevelFactory::DodavanjeSpecial(Ref<LevelPrefabProperties> chunk) {
    if (chunk->specialSlots.empty()) co_return;
    const int rolled = roll();
    for (const Ref<SlotProperties>& slot : chunk->specialSlots) {
        if (passes(slot->Verovatnoca, rolled)) fillSpecialSlot(*slot);
        co_await wait(secondsPerSlot);
        // Comes after the wait, so that the Forced state can be read for that long. Without it the
        // kind would not be wanted again.
        releaseForced(diamondKinds());
    }
    co_await wait(secondsAfterSpecials);
    // Runs once, and gives Normal to the active enemy kinds as well as the diamonds, HeldBack ones
    // included. A chunk without special slots has left above, so prviPrefab then stays set for the
    // next one.
    if (std::exchange(prviPrefab, false)) KorigujVerovatnocuZbogMisije(State::Normal);
}

bool LevelFactory::isPowerUpWithheld(const std::string& name) const {
    const bool tooEarly = brojacPrefaba <= 1;
    return (contains(name, "Magnet") && (tooEarly || magnetCollected)) ||
           (contains(name, "DoubleCoins") && (tooEarly || doubleCoinsCollected)) ||
           (contains(name, "Shield") && (tooEarly || shieldCollected));
}

void LevelFactory::fillSpecialSlot(const SlotProperties& slot) {
    Candidates candidates;
    for (EntityProperties* entity : EntityProperties::in(*specialPool)) {
        if (isHeldBack(diamondKinds(), *entity)) continue;
        for (MissionQuota* kind : diamondKinds())
            if (forcePooled(*kind, *entity, slot)) return;
        if (fits(*entity, slot) && !isPowerUpWithheld(entity->name())) candidates.push_back(entity);
    }
    for (MissionQuota* kind : diamondKinds()) {
        if (!needsCreating(*kind)) continue;
        // The prefabs must stand in the order of the EntityType values, with redDiamond at index
        // 0.
        specialsForInstantiate.at(kind->entityType - EntityType::redDiamond).instantiate({}, slot.object().position());
        return;
    }
    if (EntityProperties* entity = draw(candidates); entity && countAppearance(*entity)) {
        scaleAtRandom(*entity);
        entity->placeOn(slot.object());
    }
}

void LevelFactory::postaviInicijalnuTezinu(const LevelPrefabProperties& chunk) {
    loadEnemyChances();
    const int chance = gameRandom().range(dg, gg);
    for (const Ref<SlotProperties>& slot : chunk.enemiesSlots) slot->Verovatnoca = chance;
}

Routine LevelFactory::DodavanjeNeprijatelja(Ref<LevelPrefabProperties> chunk) {
    postaviInicijalnuTezinu(*chunk);
    for (const Ref<SlotProperties>& slot : chunk->enemiesSlots) {
        // Each slot rolls for itself here, so the chance that the chunk's slots share, say 40,
        // fills about four in ten. The rest are open to mission enemies alone.
        if (passes(slot->Verovatnoca, roll()))
            fillEnemySlot(*slot);
        else
            forceIntoQuietSlot(*slot);
        co_await wait(secondsPerSlot);
        if (slot == chunk->enemiesSlots.back()) passOnRefusedQuotas();
        releaseForced(enemyKinds());
    }
}

void LevelFactory::passOnRefusedQuotas() {
    // Kinds marked Done are left out because countForced has already advanced them.
    for (MissionQuota* kind : enemyKinds())
        if (kind->postavljen_u_prefabu == Mark::Refused && kind->isDue(brojacPrefaba)) kind->advance();
}

void LevelFactory::forceIntoQuietSlot(const SlotProperties& slot) {
    // Creating is tried for one kind before the pool is searched for the next, whereas
    // fillEnemySlot goes through the whole pool before it creates anything.
    for (MissionQuota* kind : enemyKinds()) {
        for (EntityProperties* entity : EntityProperties::in(*enemyPool))
            if (forcePooled(*kind, *entity, slot)) return resetBaboons(*entity);
        if (needsCreating(*kind)) return createEnemy(kind->entityType, slot);
    }
}

void LevelFactory::fillEnemySlot(const SlotProperties& slot) {
    if (enemyPool->children().empty()) return;
    Candidates candidates;
    for (EntityProperties* entity : EntityProperties::in(*enemyPool)) {
        if (isHeldBack(enemyKinds(), *entity)) continue;
        for (MissionQuota* kind : enemyKinds())
            if (forcePooled(*kind, *entity, slot)) return resetBaboons(*entity);
        if (fits(*entity, slot)) candidates.push_back(entity);
    }
    for (MissionQuota* kind : enemyKinds())
        if (needsCreating(*kind)) return createEnemy(kind->entityType, slot);

    // A drawn candidate that fails its chance leaves the slot empty. A new enemy from the slot's
    // own list is created only when no candidate fitted at all.
    if (EntityProperties* entity = draw(candidates)) {
        entity->placeOn(slot.object());
        resetBaboons(*entity);
    } else if (const std::vector<int>& types = slot.availableEntities; candidates.empty() && !types.empty()) {
        createEnemy(types[gameRandom().range(0, static_cast<int>(types.size()))], slot);
    }
}

void LevelFactory::createEnemy(int entityType, const SlotProperties& slot) {
    // Types count from 1 and the list from 0, so type 3 takes index 2.
    const Prefab& pattern = enemiesForInstantiate.at(entityType - 1);
    // As a child of enemyPool the new group turns up in later searches of the pool and can be used
    // again.
    auto& group = pattern.instantiate(enemyPool.get(), slot.object().position()).get<EntityProperties>();
    group.instanciran = true;
    group.placeOn(slot.object());
    resetBaboons(group);
}
