/*
 * Grows the level during play by joining terrain chunks at their right borders and filling them
 * from pools. onStart() fixes missions and difficulty, lays the opening chunks and fills the
 * first. Each later placement cycle picks a chunk that may follow the last one, attaches it, and
 * fills one chunk in four spaced steps. GranicaDesno and the follower list describe the newest
 * chunk and change together in attach(). PostaviFinish() ends the growth.
 */
#include "gameplay/LevelFactory.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "gameplay/EntityProperties.h"
#include "gameplay/LevelPrefabProperties.h"
#include "gameplay/Manage.h"
#include "gameplay/MissionManager.h"
#include "gameplay/MonkeyController2D.h"
#include "progress/StagesParser.h"
#include "progress/StoredKeys.h"

namespace {

constexpr int levelsPerDifficulty = 4, lastTour = 3;
/// The bounds of the enemy slots' chance, by difficulty.
constexpr std::array lowChances{10, 10, 15, 20, 20, 25, 30, 40, 50, 65, 70, 75, 75, 80, 90, 100};
// Read in pairs with lowChances: difficulty 1 gives 10 and 15, difficulty 9 gives 50 and 70. Both
// arrays need the same length, since only the first is checked.
constexpr std::array highChances{15, 25, 30, 30, 40, 40, 50, 60, 70, 80, 80, 80, 85, 90, 100, 100};

// A cycle's work is spread over many frames.
constexpr float secondsBeforeChoice = 0.25f, secondsPerStep = 0.1f, secondsBetweenFills = 0.35f;
/// A hero who lingers this long in one chunk finds the next one empty.
constexpr float lingerSeconds = 15;

// The count must be at least 1, because an empty list has no valid index.
int anyIndex(std::size_t count) { return gameRandom().range(0, static_cast<int>(count)); }

}  // namespace

// Each quota gets the address of its mission's switch, not its value, since the missions are
// chosen only later, in onStart().
LevelFactory::LevelFactory()
    : leteciBabuni{EntityType::flyingBaboon, &MissionManager::activeFly_BaboonsMission},
      leteceGorile{EntityType::flyingGorilla, &MissionManager::activeFly_GorillaMission},
      boomerangBabuni{EntityType::boomerangBaboon, &MissionManager::activeBoomerang_BaboonsMission},
      kopljeGorile{EntityType::spearGorilla, &MissionManager::activeKoplje_GorillaMission},
      plaviDijamant{EntityType::blueDiamond, &MissionManager::activeBlueDiamondsMission},
      crveniDijamant{EntityType::redDiamond, &MissionManager::activeRedDiamondsMission},
      zeleniDijamant{EntityType::greenDiamond, &MissionManager::activeGreenDiamondsMission} {}

void LevelFactory::describe(Type<LevelFactory>& type) {
    type.field("terrainPool", &LevelFactory::terrainPool)
        .field("terenaUPocetku", &LevelFactory::terenaUPocetku)
        .field("teren", &LevelFactory::teren)
        .field("bossOpeners", &LevelFactory::bossOpeners)
        .field("overallDifficulty", &LevelFactory::overallDifficulty)
        .field("enemiesForInstantiate", &LevelFactory::enemiesForInstantiate)
        .field("specialsForInstantiate", &LevelFactory::specialsForInstantiate)
        .method("PostaviFinish", &LevelFactory::PostaviFinish);
}

void LevelFactory::onAwake() {
    instance = this;
    level = StagesParser::currentLevel;
}

// The order matters: missions come before the quotas that depend on them, and the pools and the
// first border before the opening chunks, which are attached there and filled at once.
void LevelFactory::onStart() {
    tour = store().getInt(StoredKeys::tour, 1);
    if (StagesParser::bonusLevel)
        MissionManager::OdrediMisiju(MissionManager::bonusRecord(), false);
    else if (StagesParser::odgledaoTutorial >= 1)
        MissionManager::OdrediMisiju(level - 1, false);
    else
        MissionManager::clearMissions();
    Tezina();
    KorigujVerovatnocuZbogMisije(MissionQuota::State::HeldBack);
    // Static, so it would otherwise keep its value from an earlier run.
    trebaFinish = false;

    enemyPool = sceneObject("__EnemiesPool");
    environmentPool = sceneObject("__EnvironmentPool");
    coinsPool = sceneObject("__CoinsPool");
    specialPool = sceneObject("__SpecialPool");
    const Camera& camera = Camera::main();
    camera.at("Unistitelj").setX(camera.view().min.x);

    GranicaDesno = sceneObject("Level_Start_01").at(LevelPrefabProperties::borderName);
    placeOpeningChunks();
    if (StagesParser::bonusLevel) placeBonusFinish();
}

// Each world adds 1, as do every four stages within it, and each further tour adds 2. Stage index
// 5 of world 2 in tour 2 gives 2 + 1 + 2 = 5. For a tour outside 1 to 3 the difficulty stays as it
// was.
void LevelFactory::Tezina() {
    const int world = (level - 1) / stagesPerWorld + 1, stage = (level - 1) % stagesPerWorld;
    if (tour >= 1 && tour <= lastTour) overallDifficulty = world + stage / levelsPerDifficulty + 2 * (tour - 1);
    loadEnemyChances();
}

void LevelFactory::loadEnemyChances() {
    // Outside the tables the previous chances remain.
    if (overallDifficulty < 1 || overallDifficulty > std::ssize(lowChances)) return;
    dg = lowChances[overallDifficulty - 1];
    gg = highChances[overallDifficulty - 1];
}

// A cycle that has already passed its check of trebaFinish still places and fills its chunk.
void LevelFactory::PostaviFinish() {
    trebaFinish = true;
    MonkeyController2D::canRespawnThings = false;
}

bool LevelFactory::mozeDaSeNakaci(int terrainType) const {
    return std::ranges::count(TereniKojiMoguDaDodju, terrainType) > 0;
}

const std::vector<Ref<Object>>& LevelFactory::openers() const {
    return StagesParser::bossStage && !bossOpeners.empty() ? bossOpeners : teren;
}

// Draws distinct chunks at random from those the level allows; follower lists are not consulted
// here. Only the first is filled now, and the others wait in prefaboviUIgri for later cycles.
void LevelFactory::placeOpeningChunks() {
    std::vector<LevelPrefabProperties*> candidates;
    for (const Ref<Object>& opener : openers())
        if (auto& chunk = opener->get<LevelPrefabProperties>(); chunk.minimumLevel <= level)
            candidates.push_back(&chunk);
    if (terenaUPocetku < 1 || std::ssize(candidates) < terenaUPocetku)
        throw Error(fmt::format("level {} cannot open with {} chunks", level, terenaUPocetku));

    for (int i = 0; i < terenaUPocetku; ++i) {
        const auto chosen = candidates.begin() + anyIndex(candidates.size());
        attach(**chosen);
        prefaboviUIgri.emplace_back(*chosen);
        // A chunk is a single object in the scene, so it must not be drawn twice.
        candidates.erase(chosen);
    }
    brojacPrefaba = 1;
    const Ref<LevelPrefabProperties> first = prefaboviUIgri[aktivniPrefabUIgri++];
    start(DodavanjeNeprijatelja(first));
    start(DodavanjeEnvironment(first));
    start(DodavanjeNovcica(first));
    start(DodavanjeSpecial(first));
}

void LevelFactory::placeBonusFinish() {
    Object& finish = terrainPool->at("TerenPrefab11_Finish");
    finish.setPosition(GranicaDesno->position());
    GranicaDesno = finish.at(LevelPrefabProperties::borderName);
    GranicaDesno->get<Collider2D>().setEnabled(false);
    // Out of the pool, the finish is no longer among the children that chooseFollower() looks
    // through.
    finish.setParent(nullptr);
}

// The chunk must be moved before GranicaDesno is replaced, as the old border is where it belongs.
void LevelFactory::attach(LevelPrefabProperties& chunk) {
    chunk.object().setPosition(GranicaDesno->position());
    chunk.slobodanTeren = LevelPrefabProperties::State::Placed;
    GranicaDesno = chunk.at(LevelPrefabProperties::borderName);
    GranicaDesno->get<Collider2D>().setEnabled(true);
    TereniKojiMoguDaDodju = chunk.moguDaSeNakace;
}

// A chunk that is cooling down becomes free in this pass but can be chosen only from the next one,
// so it sits out one choice. Returns null if nothing fits.
LevelPrefabProperties* LevelFactory::chooseFollower() {
    using State = LevelPrefabProperties::State;
    std::vector<LevelPrefabProperties*> candidates;
    for (const Object* child : terrainPool->children()) {
        auto& chunk = child->get<LevelPrefabProperties>();
        if (chunk.slobodanTeren == State::CoolingDown)
            chunk.slobodanTeren = State::Free;
        else if (chunk.slobodanTeren == State::Free && chunk.mayFollow(TereniKojiMoguDaDodju, level))
            candidates.push_back(&chunk);
    }
    return candidates.empty() ? nullptr : candidates[anyIndex(candidates.size())];
}

void LevelFactory::Reposition() { start(RepositionAndFillStuffCoroutine()); }
Routine LevelFactory::RepositionAndFillStuffCoroutine() { return placementCycle(false); }
Routine LevelFactory::RepositionCoroutine() { return placementCycle(true); }

// The choice falls at 0.25 seconds, the placing at 0.35, and the four fills start at 0.45, 0.8,
// 1.15 and 1.5.
Routine LevelFactory::placementCycle(bool fillNewest) {
    co_await wait(secondsBeforeChoice);
    const Ref<LevelPrefabProperties> chosen = chooseFollower();
    co_await wait(secondsPerStep);
    if (trebaFinish) co_return;
    // Counted even when no chunk could be chosen.
    ++brojacPrefaba;
    if (!chosen) co_return;
    attach(*chosen);

    co_await wait(secondsPerStep);
    prefaboviUIgri.push_back(chosen);
    // Called even if fillNewest replaces the answer, because it also moves the index and the time
    // stamp on.
    Ref<LevelPrefabProperties> chunk = nextChunkToFill();
    if (fillNewest) chunk = chosen;
    if (!chunk) co_return;
    start(DodavanjeNeprijatelja(chunk));
    co_await wait(secondsBetweenFills);
    start(DodavanjeEnvironment(chunk));
    co_await wait(secondsBetweenFills);
    start(DodavanjeNovcica(chunk));
    co_await wait(secondsBetweenFills);
    start(DodavanjeSpecial(chunk));
}

// With index 2, a last call at 24 and now at 40, entry 2 is skipped, entry 3 returned and the
// index left at 4. Past the end it returns null and keeps the index, so that entry can be filled
// once the list has grown.
Ref<LevelPrefabProperties> LevelFactory::nextChunkToFill() {
    const float now = Manage::Instance()->aktivnoVreme;
    if (now - vremeTriggeraPoslednjegPrefaba >= lingerSeconds) ++aktivniPrefabUIgri;
    vremeTriggeraPoslednjegPrefaba = now;
    if (aktivniPrefabUIgri >= prefaboviUIgri.size()) return nullptr;
    return prefaboviUIgri[aktivniPrefabUIgri++];
}
