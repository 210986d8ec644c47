#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/scene/Scenes.h"
#include "gameplay/MissionQuota.h"

class EntityProperties;
class LevelPrefabProperties;
class SlotProperties;

/// Builds the level while it is played: lays chunks end to end and fills their slots from the pools. See
/// docs/chunks.md.
class LevelFactory : public Component {
public:
    static inline Ref<LevelFactory> instance;
    /// "Right border" of the chunk placed last.
    static inline Ref<Object> GranicaDesno;
    /// The run's level number, 1 to 120.
    static inline int level = 1;
    /// "Finish needed": no further chunk is placed.
    static inline bool trebaFinish = false;

    LevelFactory();
    static void describe(Type<LevelFactory>& type);

    /// Starts one placement cycle.
    void Reposition();
    /// "Difficulty": works out `overallDifficulty` from the level and the tour.
    void Tezina();
    /// "Place the finish": stops the level's growth and the return of collected items.
    void PostaviFinish();
    /// A placement cycle that fills the chunk it has just placed.
    Routine RepositionCoroutine();
    /// "May hook on": the last chunk's follower list names this terrain type.
    bool mozeDaSeNakaci(int terrainType) const;
    /// The chunks that may open the level.
    const std::vector<Ref<Object>>& openers() const { return teren; }

    // "Adding" enemies, environment, coins and specials to the slots of a chunk, one slot at a time.
    Routine DodavanjeNeprijatelja(Ref<LevelPrefabProperties> chunk);
    Routine DodavanjeEnvironment(const Ref<LevelPrefabProperties>& chunk);
    Routine DodavanjeNovcica(const Ref<LevelPrefabProperties>& chunk);
    Routine DodavanjeSpecial(Ref<LevelPrefabProperties> chunk);
    /// "Set the initial difficulty": gives all the chunk's enemy slots one chance.
    void postaviInicijalnuTezinu(const LevelPrefabProperties& chunk);
    /// "Correct the probability for the mission": sets the state of one kind, or of all, if its mission is active.
    void KorigujVerovatnocuZbogMisije(MissionQuota::State state, MissionQuota* kind = nullptr);
    /// "Count the special ones": adds the active mission kinds to the two counts below.
    void izbrojPosebne();
    /// Whether an "enemy takes part in the mission", being forced now: 3 and 4 are the flying and boomerang baboons, 5
    /// and 6 the flying and spear gorillas.
    bool proveriDaLiNeprijateljUcestvujeUMisiji(int code) const;
    /// The same for a diamond, by entity type.
    bool proveriDaLiDijamantUcestvujeUMisiji(int code) const;

    /// 1 to 16; the level's clock raises it.
    int overallDifficulty = 0;
    /// The lower and (excluded) upper bound of the chance that an enemy slot is filled.
    int dg = 0, gg = 0;
    /// Flying baboons, flying gorillas, boomerang baboons and spear gorillas.
    MissionQuota leteciBabuni, leteceGorile, boomerangBabuni, kopljeGorile;
    /// Blue, red and green diamonds.
    MissionQuota plaviDijamant, crveniDijamant, zeleniDijamant;
    /// The "number of special" enemy kinds and diamond colours.
    int brojPosebnihNeprijatelja = 0, brojPosebnihDijamanata = 0;
    /// A power-up that has been taken is not placed again.
    bool magnetCollected = false, doubleCoinsCollected = false, shieldCollected = false;
    /// "Chunks in the game": every one placed so far, in order.
    std::vector<Ref<LevelPrefabProperties>> prefaboviUIgri;
    /// "Chunk counter"; of the opening chunks only the first is counted.
    int brojacPrefaba = 0;

private:
    using Candidates = std::vector<EntityProperties*>;

    void onAwake() override;
    void onStart() override;

    void loadEnemyChances();
    void placeOpeningChunks();
    void placeBonusFinish();
    void attach(LevelPrefabProperties& chunk);
    LevelPrefabProperties* chooseFollower();
    Routine RepositionAndFillStuffCoroutine();
    Routine placementCycle(bool fillNewest);
    Ref<LevelPrefabProperties> nextChunkToFill();

    std::array<MissionQuota*, 4> enemyKinds();
    std::array<MissionQuota*, 3> diamondKinds();
    bool wants(const MissionQuota& kind) const;
    void countForced(MissionQuota& kind);
    void releaseForced(std::span<MissionQuota* const> kinds);
    bool fits(const EntityProperties& entity, const SlotProperties& slot) const;
    bool isPowerUpWithheld(const std::string& name) const;
    Routine fillAtRandom(std::vector<Ref<SlotProperties>> slots, Ref<Object> pool, bool areCoins);
    void fillSpecialSlot(const SlotProperties& slot);
    void fillEnemySlot(const SlotProperties& slot);
    void forceIntoQuietSlot(const SlotProperties& slot);
    bool forcePooled(MissionQuota& kind, EntityProperties& entity, const SlotProperties& slot);
    bool needsCreating(MissionQuota& kind);
    void passOnRefusedQuotas();
    void createEnemy(int entityType, const SlotProperties& slot);

    Ref<Object> terrainPool, enemyPool, environmentPool, coinsPool, specialPool;
    /// "Terrains at the beginning": how many of `teren` open the level.
    int terenaUPocetku = 1;
    /// The "terrain" that may open the level.
    std::vector<Ref<Object>> teren;
    /// "Terrains that may come": the follower list of the chunk placed last.
    std::vector<int> TereniKojiMoguDaDodju;
    /// Entry n - 1 makes an enemy of type n.
    std::vector<Prefab> enemiesForInstantiate;
    /// The red, blue and green diamond.
    std::vector<Prefab> specialsForInstantiate;
    int tour = 1;
    /// "First chunk": its specials are still being placed.
    bool prviPrefab = true;
    /// The "active chunk": the entry of `prefaboviUIgri` to fill next.
    std::size_t aktivniPrefabUIgri = 0;
    /// The run's clock at the "trigger of the last chunk".
    float vremeTriggeraPoslednjegPrefaba = 0;
};
