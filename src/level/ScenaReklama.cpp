/*
 * Runs a screen with a continue and a subscribe button, on top of the shared subscribe screen.
 * Continue leads to the main menu, while the back key works out a scene from the current set and
 * stage.
 */
#include "level/ScenaReklama.h"

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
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
    // The back key wins over a tap in the same frame, as the taps are not even updated then.
    if (input().keyUp(Key::Back)) return goBack();
    if (!taps.update()) return;
    const auto click = PlaySounds::Play_Button_OpenLevel;
    dispatchTap(taps.releasedItem, {{"Button_Continue", [] { Scenes::load(SceneIndex::mainMenu); }, click},
                                    {"Button_Subscribe", [&] { subscribe(); }, click}});
}

void ScenaReklama::goBack() const {
    constexpr int firstScene = 5, scenesPerWorld = 10;
    playSound(PlaySounds::Play_Button_OpenLevel);
    if (const Object* last = taps.releasedItem.empty() ? nullptr : findObject(taps.releasedItem))
        last->get<BoxCollider>().setEnabled(false);
    // Most stages give a number beyond the last scene.
    const int scene = firstScene + scenesPerWorld * StagesParser::currSetIndex + StagesParser::currStageIndex;
    // Set 1 and stage 2 give 5 + 10 * 1 + 2 = 17.
    Scenes::load(scene <= SceneIndex::closing ? scene : SceneIndex::mainMenu);
}
