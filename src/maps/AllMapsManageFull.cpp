/*
 * Shows the islands, works out which are open, and lets the player pan along them and enter one.
 * Progress and star totals come from StagesParser and Progress; InitWorlds() turns them into cards
 * and clouds, and showCloudDetails() then reads the clouds' active state, so it has to run second.
 * RefreshScene() repeats both in that order. In each frame onUpdate() handles the back key, the
 * panning and the taps, and tap() sends a released item to its action.
 */
#include "maps/AllMapsManageFull.h"

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "gameplay/Loading.h"
#include "gameplay/SetRandomStarsManager.h"
#include "online/FacebookManager.h"
#include "online/ads/AdManager.h"
#include "progress/Progress.h"
#include "ui/CheckInternetConnection.h"
#include "ui/Doors.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"
#include "ui/PlaySounds.h"
#include "ui/SceneIndex.h"
#include "ui/TapTable.h"

namespace {

constexpr const char* islandScenes[worldCount] = {"_Mapa 1 Banana", "_Mapa 2 Savanna", "_Mapa 3 Jungle",
                                                  "_Mapa 4 Temple", "_Mapa 5 Volcano", "_Mapa 6 Ice"};
// A drag of 45 pixels counts as one world unit, and the zero keeps the strip from moving up or
// down.
constexpr Vec2 unitsPerPixel{1.f / 45, 0};
constexpr float dragFollow = 0.75f;
constexpr float cloudsDelay = 1;

}  // namespace

void AllMapsManageFull::describe(Type<AllMapsManageFull>& type) {
    type.field("levo", &AllMapsManageFull::levo)
        .field("desno", &AllMapsManageFull::desno)
        .method("RefreshScene", &AllMapsManageFull::RefreshScene)
        .method("AnimacijaOblakaOstrvo", &AllMapsManageFull::AnimacijaOblakaOstrvo);
}

AllMapsManageFull::AllMapsManageFull()
    : MapScreen({.seconds = 0.35f, .pixels = 40, .pressedScale = 1.2f, .scaled = {"Button_CheckOK"}}) {}

// A card's object is named by its world index, from "0" up, and tap() reads such a name back as a
// world.
Object& AllMapsManageFull::card(int world) const { return worlds_->at(std::to_string(world)); }

Object& AllMapsManageFull::clouds(int world) const { return worlds_->at(fmt::format("HolderClouds{}", world)); }

void AllMapsManageFull::onAwake() {
    interface_ = sceneObject("_GUI/INTERFACE HOLDER");
    guiCamera = sceneObject("GUICamera").get<Camera>();
    worlds_ = sceneObject("AllWorlds_holder");
    // Both ends take the camera's own height, so the pan range is a level line whatever the height
    // of the two markers.
    const float y = object().position().y;
    pan.fit({{levo->position().x, y}, {desno->position().x, y}}, camera().view().size());
    InitWorlds();
    object().setXY(pan.clamped(card(StagesParser::worldToFocus).position()));
}

void AllMapsManageFull::onStart() {
    makniPopup = None;
    changeLanguage();
    Loading::handOver(*this, *guiCamera, Loading::AllMaps);
    // The flag is cleared as it is read, so the doors open once for each time it was set.
    if (std::exchange(StagesParser::vratioSeNaSvaOstrva, false)) Doors::open();
    showTotals();
    layOutInterface();
    showCloudDetails();
    finishStart();
}

void AllMapsManageFull::RefreshScene() {
    InitWorlds();
    showTotals();
    showCloudDetails();
    changeLanguage();
    refreshSharedTexts();
}

void AllMapsManageFull::InitWorlds() {
    for (int world = 0; world < StagesParser::totalSets; ++world) {
        const Set& record = StagesParser::SetsInGame[world];
        // World 0 has no clouds and no star requirement; openWorld() lets the player in there
        // without asking `unlockedWorlds`.
        if (world > 0) {
            applyUnlockRule(world);
            setLabels(clouds(world), {{"Stars Number", std::to_string(record.StarRequirement), Fit::Off},
                                      {"Level Text", LanguageManager::Level, Fit::Off}});
        }
        const std::string stars =
            fmt::format("{}/{}", record.CurrentStarsInStageNEW, record.StagesOnSet * starsPerLevel);
        const std::string levels = fmt::format("{}/{}", StagesParser::maxLevelNaOstrvu[world], stagesPerWorld);
        setLabels(card(world), {{"Stars Number", stars, Fit::Off},
                                {"LevelText", LanguageManager::Level, Fit::Off},
                                {"LevelValue", levels, Fit::Off}});
    }
    setLabel(*interface_, "TotalStars/Stars Number",
             fmt::format("{}/{}", StagesParser::currentStarsNEW, StagesParser::totalStars), Fit::Off);
}

void AllMapsManageFull::applyUnlockRule(int world) {
    bool& unlocked = StagesParser::unlockedWorlds[world];
    // Below the requirement the flag keeps its earlier value. With a requirement of 30, 29 stars
    // change nothing, while 30 make the flag follow Progress::worldIsEarned().
    if (StagesParser::currentStarsNEW >= StagesParser::SetsInGame[world].StarRequirement)
        unlocked = Progress::worldIsEarned(world);
    clouds(world).setActive(!unlocked);
    if (!Progress::worldIsEarned(world)) return;

    // An earned world needs a level to begin with, so its first one is opened with no stars unless
    // it is open already. Indices count from 0 and level numbers from 1, hence the + 1.
    if (const int first = levelIndex(world, 0); !Progress::level(first).isOpen()) {
        StagesParser::allLevels[first] = LevelEntry{.number = first + 1, .stars = 0}.toString();
        StagesParser::StarsPoNivoima[first] = 0;
    }
    // InitWorlds() goes through the worlds in rising order, so the last earned one is what remains
    // here.
    StagesParser::lastUnlockedWorldIndex = world;
    // A world that opened since the last look gets its clouds back for the opening animation,
    // although it is unlocked. Clearing the flag keeps a later refresh from playing it again.
    if (std::exchange(StagesParser::openedButNotPlayed[world], false)) {
        clouds(world).setActive(true);
        start(AnimacijaOblakaOstrvo(world));
    } else if (world == worldCount - 1) {
        SetRandomStarsManager::extendOwnCloudScores();
    }
}

void AllMapsManageFull::showCloudDetails() {
    bool firstClosed = true;
    for (int world = 0; world < StagesParser::totalSets; ++world) {
        if (world == 0 || !clouds(world).activeSelf()) {
            IspisiBrojLevela(world);
            continue;
        }
        card(world).at("LevelsHolder").setActive(false);
        // These clouds are up only for their opening animation, whose routine shows the level
        // count at its end.
        if (StagesParser::unlockedWorlds[world]) continue;
        // The exchange yields true just once: with worlds 3, 4 and 5 closed, world 3 shows its
        // details and 4 and 5 hide theirs.
        if (std::exchange(firstClosed, false))
            UpaliOstrvce(world);
        else
            UgasiOstrvce(world);
    }
}

void AllMapsManageFull::showSignDetails(int world, bool shown) {
    const Object& sign = clouds(world).at("CloudsMove/AllMapsKatanac");
    for (const char* detail : {"Level Number", "Level Text", "Fields"}) sign.at(detail).setActive(shown);
}

void AllMapsManageFull::IspisiBrojLevela(int world) { card(world).at("LevelsHolder").setActive(true); }

// Waits a second, starts the clip and waits another second, so the level count appears two seconds
// after the start. `world` is passed by value because the routine goes on after its caller has
// returned.
Routine AllMapsManageFull::AnimacijaOblakaOstrvo(int world) {
    co_await wait(cloudsDelay);
    clouds(world).get<Animation>("CloudsMove").play("CloudsOpenMap");
    co_await wait(cloudsDelay);
    IspisiBrojLevela(world);
}

void AllMapsManageFull::changeLanguage() {
    setLabel("Coming Soon", LanguageManager::ComingSoon);
    setLabel(*interface_, "FB Login/Log In", LanguageManager::LogIn);
}

void AllMapsManageFull::onUpdate() {
    if (leaving_) return;
    const InputState& in = input();
    // While a popup is open the back key closes it and the screen stays; only without one does it
    // lead to the menu.
    if (in.keyUp(Key::Back)) makniPopup == None ? backToMenu() : closeConnectionCheck();

    // The taps are updated before the pointer is looked at, because `clickedItem` is read just
    // below.
    const bool tapped = taps.update();
    if (in.pointerDown) {
        pan.press(in.pointer);
        // The video starts on the press, unlike the other buttons, which wait for the release in
        // tap().
        if (taps.clickedItem == "ShopFCWatchVideo") watchVideo();
    }
    if (in.pointerHeld && makniPopup == None) pan.drag(object(), in.pointer, unitsPerPixel, dragFollow);
    // Gliding is not tied to the popup state, so a strip already in motion can run out while a
    // popup is open.
    pan.glide(object());
    if (in.pointerUp) pan.release();
    if (tapped) tap(taps.releasedItem);
}

void AllMapsManageFull::tap(const std::string& name) {
    if (const std::optional<int> world = parseInt(name)) return openWorld(*world);
    const auto signInHere = [this] {
        makniPopup = SigningIn;
        signIn(FacebookManager::AllWorlds, [] {
            // The answer may come late, so it ends only the sign-in state and leaves `makniPopup`
            // alone if that has changed meanwhile.
            if (makniPopup == SigningIn) makniPopup = None;
        });
    };
    dispatchTap(name, {{"ButtonBackToMenu", [&] { backToMenu(); }},
                       {"FB Login", signInHere},
                       {"Button_CheckOK", [&] { closeConnectionCheck(); }}});
}

void AllMapsManageFull::openWorld(int world) {
    if (world > 0 && !StagesParser::unlockedWorlds.at(world)) return;
    StagesParser::currSetIndex = world;
    StagesParser::zadnjiOtkljucanNivo = 0;
    playSound(PlaySounds::Play_Button_OpenWorld);
    start(UcitajOstrvo(islandScenes[world]));
}

void AllMapsManageFull::closeConnectionCheck() {
    makniPopup = None;
    closeConnectionPopup();
}

void AllMapsManageFull::backToMenu() {
    FacebookManager::pushCloudCopy();
    playSound(PlaySounds::Play_Button_GoBack);
    Scenes::load(SceneIndex::mainMenu);
}

void AllMapsManageFull::watchVideo() {
    adSdk::AdManager::showVideoForCoins(SubScenePortal::FreeMoneyReward, *this,
                                        [this](int coins) { start(StagesParser::moneyCounter(coins, coinCounter())); });
}
