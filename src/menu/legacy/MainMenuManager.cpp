/*
 * Turns a press into an action by the name of the object under the pointer. The three large
 * buttons play their own animation and load the map scene once it ends, while the two switches
 * flip a member and swap the button's model.
 */
#include "menu/legacy/MainMenuManager.h"

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "ui/SceneIndex.h"
#include "ui/TapTable.h"

namespace {

/// Each is followed by its switch's mesh for off.
constexpr int soundOnMesh = 0, musicOnMesh = 2;

}  // namespace

void MainMenuManager::describe(Type<MainMenuManager>& type) {
    type.field("arrayOfButtonMeshes", &MainMenuManager::arrayOfButtonMeshes);
}

Object* MainMenuManager::GetClickedObject() {
    const BoxCollider* hit = Camera::main().pick(input().pointer);
    return hit ? &hit->object() : nullptr;
}

void MainMenuManager::onUpdate() {
    // The pick is made only in the frame of a press, and a press on empty space ends here.
    const Object* clickedOnObj = input().pointerDown ? GetClickedObject() : nullptr;
    if (!clickedOnObj) return;
    const auto leave = [&] {
        auto& press = clickedOnObj->get<Animation>();
        // The animation must be playing before the routine starts, since WaitForAnimation would
        // otherwise find it idle and load the scene at once.
        press.play();
        start(WaitForAnimation(press, true, SceneIndex::allMaps));
    };
    dispatchTap(clickedOnObj->name(), {
                                          {"Main Campaign", leave},
                                          {"Main Endless", leave},
                                          {"Main More Apps", leave},
                                          {"ButtonSound", [&] { toggle(*clickedOnObj, soundOn, soundOnMesh); }},
                                          {"ButtonMusic", [&] { toggle(*clickedOnObj, musicOn, musicOnMesh); }},
                                      });
}

void MainMenuManager::toggle(const Object& button, bool& on, int onMesh) const {
    on = !on;
    if (on) button.get<Animation>().play();
    // The off model follows the on model: switching the music off takes entry 2 + 1 = 3. The list
    // therefore needs four entries, as at() throws beyond its end.
    button.get<MeshRenderer>().setModel(arrayOfButtonMeshes.at(on ? onMesh : onMesh + 1));
}

Routine MainMenuManager::WaitForAnimation(Ref<Animation> animation, bool loadAnotherScene, int indexOfSceneToLoad) {
    while (animation->isPlaying()) co_await nextFrame();
    if (loadAnotherScene) Scenes::load(indexOfSceneToLoad);
}
