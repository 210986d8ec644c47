#include "gameplay/Loading.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "gameplay/MissionManager.h"
#include "progress/Progress.h"
#include "ui/Doors.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"
#include "ui/PlaySounds.h"
#include "ui/SceneIndex.h"

namespace {

constexpr float readingSeconds = 3, doorSeconds = 1;
constexpr const char* tipPanel = "Loading/Loading Animation Tip-s";
constexpr const char* doors = "Loading Animation Vrata";

struct Tip {
    std::string text;
    int picture;
};

/// Each tip is shown once before any is shown again.
Tip takeRandomTip() {
    auto& texts = StagesParser::LoadingPoruke;
    auto& pictures = StagesParser::RedniBrojSlike;
    const int position = gameRandom().range(0, static_cast<int>(texts.size()));
    Tip tip{texts.at(position), pictures.at(position)};
    texts.erase(texts.begin() + position);
    pictures.erase(pictures.begin() + position);
    return tip;
}

Tip nextTip() {
    if (StagesParser::LoadingPoruke.empty()) Progress::reloadTips();
    switch (StagesParser::loadingTip) {
        case 1: return {LanguageManager::LoadingTip1, 8};
        case 2: return {LanguageManager::LoadingTip2, 5};
        case 3: return {LanguageManager::LoadingTip3, 3};
        default: return takeRandomTip();
    }
}

/// How the loading screen meets a kind of scene.
struct Arrival {
    /// Seconds until the tip leaves, and from then until the doors open.
    float tipDelay = 0, doorDelay = 0.45f;
    /// In front of the camera when there is none.
    std::optional<Vec3> position = {};
    float scale = 1, doorSpeed = 1;
};

Arrival arrivalFor(int code) {
    constexpr float mapScale = 0.334f;
    switch (code) {
        case Loading::Run: return {.tipDelay = 0.5f};
        case Loading::IslandMap: return {0, 0.65f, Vec3(9, -44.061f, -25.05859f), mapScale};
        case Loading::AllMaps: return {0, 0.65f, Vec3(82.20029f, -40.65633f, -25.05859f), mapScale};
        case Loading::MainMenu: return {.tipDelay = 0.25f};
        case Loading::ClosingScene: return {.doorDelay = 0, .position = Vec3(0, 0, -5), .doorSpeed = 2};
        default: return {};
    }
}

}  // namespace

void Loading::onAwake() {
    // A loading screen that is still waiting when another scene change comes would otherwise stay over the new one.
    if (instance) instance->object().destroy();
    instance = this;
}

void Loading::onStart() {
    object().setName("LOADING ZA BRISANJE");
    object().keepAcrossScenes();
    // First, so that a tip that cannot be shown does not leave the player behind shut doors.
    start(LoadNextLevel());
    PlaySounds::Stop_BackgroundMusic_Menu();
    PlaySounds::Stop_BackgroundMusic_Gameplay();
    showTip();
}

void Loading::showTip() {
    const Object& panel = at(tipPanel).at("Loading sa Tip-om");
    const Tip tip = nextTip();
    setLabel(panel, "Loading Text", LanguageManager::Loading, Fit::Off);
    setLabel(panel, "Tip Text", tip.text, Fit::Shrink);
    Prefab{fmt::format("LoadingBackground/BgP{}", tip.picture)}.instantiate(&panel.at("Loading Tip BG"));
}

Routine Loading::LoadNextLevel() {
    co_await wait(readingSeconds);
    if (StagesParser::odgledaoTutorial != 0) {
        if (StagesParser::bonusLevel)
            Scenes::load(SceneName::bonusLevel);
        else
            Scenes::load(StagesParser::nivoZaUcitavanje);
    } else if (StagesParser::nivoZaUcitavanje == SceneIndex::mainMenu) {
        Scenes::load(SceneIndex::mainMenu);
        // Or the next "Play" would lead straight back to the menu.
        StagesParser::nivoZaUcitavanje = SceneIndex::boot;
    } else {
        MissionManager::clearMissions();
        Scenes::load(SceneName::tutorial);
    }
}

bool Loading::handOver(Component& scene, Camera& camera, Code code) {
    const Ref<Loading> loading = Instance();
    if (loading) scene.start(loading->UcitanaScena(camera, code, arrivalFor(code).tipDelay));
    return static_cast<bool>(loading);
}

Routine Loading::UcitanaScena(Ref<Camera> camera, int skaliraj, float delay) {
    constexpr Vec3 beforeCamera{0, 0, 5};
    StagesParser::loadingTip = StagesParser::randomTip;
    const Arrival arrival = arrivalFor(skaliraj);
    object().setLocalScale(Vec3(arrival.scale));
    object().setPosition(arrival.position ? *arrival.position : camera->object().position() + beforeCamera);
    get<Animator>(doors).speed = arrival.doorSpeed;

    // This runs on the arriving scene, and a quick second scene change can bring it to doors that are all but gone.
    const Ref<Loading> self = this;
    if (delay > 0) co_await wait(delay);
    if (!self) co_return;
    get<Animator>(tipPanel).play("Loading Tip Odlazak");
    start(unistiObjekat(arrival.doorDelay, skaliraj));
}

Routine Loading::unistiObjekat(float time, int kojaScena) {
    co_await wait(time);
    get<Animator>(doors).play(Doors::opening);
    co_await wait(doorSeconds);
    object().destroy();
    if (kojaScena != Run) co_return;
    if (const Object* startButton = findObject("GO screen")) startButton->get<BoxCollider>().setEnabled(true);
}
