/*
 * Asks for a save on start when the previous level was "PlayScene", then answers each press with a
 * random retort or by hiding the text.
 */
#include "ui/legacy/LoadingManager.h"

#include <array>

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/text/TextMesh.h"

namespace {

constexpr std::array retorts = {
    "Stop Clicking!!\nIm Loading!!!",
    "Leave me Alone!!!\nIm Loading!!! ",
    "I wont load any faster\nno matter how much you click!",
    "I don't think we're\nin kansas anymore!",
    "These aren't the\ndroids you're looking for!",
};
/// The rolls left over make it sulk.
constexpr int rolls = 16, rollsPerRetort = 2;

}  // namespace

void LoadingManager::onStart() {
    if (previousLevel == "PlayScene") sceneObject("StagesParserManager").send("CallSave");
}

void LoadingManager::onUpdate() {
    if (!input().pointerDown) return;
    const Object& text = sceneObject("text");
    text.get<Animation>().stop();
    // A roll of 7 gives retort 3; a roll of 11 gives 5, one past the last of the five, and hides
    // the text.
    const int retort = gameRandom().range(0, rolls) / rollsPerRetort;
    if (retort >= std::ssize(retorts)) return text.get<TextMesh>().setEnabled(false);
    text.get<TextMesh>().setText(retorts[retort]);
    text.get<Animation>().play();
}
