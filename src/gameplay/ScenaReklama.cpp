#include "gameplay/ScenaReklama.h"

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "progress/Levels.h"
#include "progress/StagesParser.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"
#include "ui/PlaySounds.h"
#include "ui/SceneIndex.h"
#include "ui/TapTable.h"

void ScenaReklama::onStart() {
    SubscribeScreen::onStart();
    setLabel("BoardText_NewLevelsComingSoon", LanguageManager::NewLevelsComingSoon);
}

void ScenaReklama::readInput() {
    if (input().keyUp(Key::Back)) return goBack();
    if (!taps.update()) return;
    const auto click = PlaySounds::Play_Button_OpenLevel;
    dispatchTap(taps.releasedItem, {{"Button_Continue", [] { Scenes::load(SceneIndex::mainMenu); }, click},
                                    {"Button_Subscribe", [&] { subscribe(); }, click}});
}

namespace {

/// Most stages give a number beyond the last scene, and the first five of the first world the map of another island
/// than the one being played, which has no cards for this world.
bool opensNow(int scene) {
    const bool island = scene >= SceneIndex::islandMap(0) && scene < SceneIndex::islandMap(worldCount);
    return scene <= SceneIndex::closing && (!island || scene == SceneIndex::islandMap(StagesParser::currSetIndex));
}

}  // namespace

void ScenaReklama::goBack() const {
    constexpr int firstScene = 5, scenesPerWorld = 10;
    playSound(PlaySounds::Play_Button_OpenLevel);
    if (const Object* last = taps.releasedItem.empty() ? nullptr : findObject(taps.releasedItem))
        last->get<BoxCollider>().setEnabled(false);
    const int scene = firstScene + scenesPerWorld * StagesParser::currSetIndex + StagesParser::currStageIndex;
    Scenes::load(opensNow(scene) ? scene : SceneIndex::mainMenu);
}
