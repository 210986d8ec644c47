/*
 * Plays the door animations and times scene changes around them: the doors start to close, a fixed
 * wait follows, and then the next scene is loaded.
 */
#include "ui/Doors.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "ui/SceneIndex.h"

namespace {

constexpr float secondsBeforeLoading = 0.75f, secondsBetweenMenus = 1.1f;

// Looked up on each call, so no reference is kept across scenes.
Animator& doors() { return sceneObject("LOADING HOLDER NEW/Loading Animation Vrata").get<Animator>(); }

}  // namespace

void Doors::close() { doors().play(closing); }
void Doors::open() { doors().play(opening); }

Routine Doors::leaveThroughLoading() {
    close();
    co_await wait(secondsBeforeLoading);
    Scenes::load(SceneIndex::loading);
}

Routine Doors::leaveFor(std::string scene) {
    close();
    co_await wait(secondsBetweenMenus);
    Scenes::load(scene);
}
