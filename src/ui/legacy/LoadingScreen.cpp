/*
 * Schedules a single load of the main menu, three seconds after the start.
 */
#include "ui/legacy/LoadingScreen.h"

#include "engine/Engine.h"
#include "ui/SceneIndex.h"

void LoadingScreen::onStart() {
    constexpr float seconds = 3;
    after(seconds, [] { Scenes::load(SceneIndex::mainMenu); });
}
