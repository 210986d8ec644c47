/*
 * Runs a main menu whose taps are followed from press to release. Each frame updates the tracker
 * first, then a release that has a remembered press is dispatched by the released name to a
 * switch, a shop card, the play button or quitting. The two switch buttons must be bound in
 * onAwake, because startSound in onStart already draws their state.
 */
#include "menu/legacy/MainMenuManage.h"

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "progress/StoredKeys.h"
#include "shop/ShopManager.h"
#include "ui/PlaySounds.h"
#include "ui/SceneIndex.h"
#include "ui/TapTable.h"

namespace {

constexpr Vec3 outOfSight{50, 50, 0};
constexpr float worldsDelay = 0.25f;
constexpr auto click = PlaySounds::Play_Button_OpenLevel;

}  // namespace

void MainMenuManage::describe(Type<MainMenuManage>& type) {
    type.method("otvoriSledeciNivo", &MainMenuManage::otvoriSledeciNivo);
}

void MainMenuManage::onAwake() {
    dugmeMuzika = {"MusicMain", "MusicOffMain"};
    dugmeSound = {"SoundMain", "SoundOff"};
    sceneObject("LifeManager").setPosition(outOfSight);
}

void MainMenuManage::onStart() {
    pinCorners({"Dock_GoreLevo", "Dock_GoreDesno", "Dock_DoleLevo", "Dock_DoleDesno"},
               sceneObject("HolderLogoGlavni").position().z);
    startSound();
    if (!ShopManager::shopExists) {
        Object& shopButton = sceneObject("ButtonShop");
        // With no shop, the free coins dock moves into the place of the shop button, which is then
        // hidden, so no gap is left in the row.
        sceneObject("ButtonFreeCoinsDock").setPosition(shopButton.position());
        shopButton.setActive(false);
    }
    if (!ShopManager::freeCoinsExists) sceneObject("ButtonFreeCoins").setActive(false);
    ShopManager::RescaleShop();
}

void MainMenuManage::onUpdate() {
    taps_.update();
    if (input().pointerUp && !taps_.clickedItem.empty()) release(taps_.releasedItem);
}

void MainMenuManage::release(const std::string& name) {
    dispatchTap(name, {
                          {"MusicMain",
                           [this] {
                               switchMusic();
                               showSwitch(dugmeMuzika, PlaySounds::musicOn);
                           }},
                          {"SoundMain",
                           [this] {
                               switchSound();
                               showSwitch(dugmeSound, PlaySounds::soundOn);
                           }},
                          {"PlayMainFly", play},
                          {"ButtonFreeCoins", [this] { start(ShopManager::OpenFreeCoinsCard()); }, click},
                          {"ButtonShop", [this] { start(ShopManager::OpenShopCard()); }, click},
                          {"ButtonExit", Application::quit, click},
                      });
}

void MainMenuManage::showSwitch(const SwitchButton& button, bool on) {
    // After a tap the overlay alone shows the state, so the off-picture that the scene started with must go.
    button.showPicture(true);
    // This first grandchild is the overlay that means off, so it is enabled exactly when the
    // switch is off.
    button.object->child(0).child(0).get<SpriteRenderer>().setEnabled(!on);
}

void MainMenuManage::play() {
    // Without its collider the button cannot be hit a second time while the next scene loads.
    sceneObject("PlayMainFly").get<BoxCollider>().setEnabled(false);
    playIfStoredOn(PlaySounds::Play_Button_Play);
    // Only the presence of the key counts: a stored tutorial value of 0 still leads to allMaps,
    // and a missing key leads to loading.
    Scenes::load(store().has(StoredKeys::tutorial) ? SceneIndex::allMaps : SceneIndex::loading);
}

Routine MainMenuManage::otvoriSledeciNivo() {
    co_await wait(worldsDelay);
    Scenes::load("Worlds");
}
