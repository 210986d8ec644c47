/*
 * Settles the texture size once on waking, then asks every frame whether the progress is in place.
 * `StagesParser::onAwake` raises that flag after its last loading step, so the main menu never
 * opens on half-read numbers.
 */
#include "progress/PrepareScript.h"

#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "platform/Device.h"
#include "progress/StagesParser.h"
#include "ui/SceneIndex.h"

static_assert(Time::framesPerSecond == 60, "the game is tuned for one frame rate on every machine");

bool PrepareScript::needsHalfTextures(int memoryMegabytes, int processors) {
    constexpr int littleMemory = 1024;
    // Both must hold: 1024 MB with one processor gets half textures, 1024 MB with two does not.
    return memoryMegabytes <= littleMemory && processors == 1;
}

void PrepareScript::onAwake() {
    if (needsHalfTextures(platform::memoryMegabytes(), platform::processorCount()))
        service<Graphics>().setHalfResolutionTextures(true);
}

void PrepareScript::onUpdate() {
    if (StagesParser::stagesLoaded) Scenes::load(SceneIndex::mainMenu);
}
