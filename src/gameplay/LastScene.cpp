/*
 * Runs the closing scene: it sets up the board, music and subscribe offer, shows the particles
 * after a short delay and keeps a dancer moving. readInput() then waits for the player to
 * subscribe or to leave for the main menu.
 */
#include "gameplay/LastScene.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "gameplay/LevelMusic.h"
#include "gameplay/Loading.h"
#include "gameplay/Outfit.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"
#include "ui/SceneIndex.h"

namespace {

constexpr float secondsToFireworks = 0.75f;

void leave() {
    playSound(PlaySounds::Play_Button_OpenLevel);
    Scenes::load(SceneIndex::mainMenu);
}

}  // namespace

// invoke() in onStart() finds the method by this name, so the two strings must agree.
void LastScene::describe(Type<LastScene>& type) { type.method("UkljuciPartikle", &LastScene::UkljuciPartikle); }

void LastScene::onStart() {
    Loading::handOver(*this, Camera::main(), Loading::ClosingScene);
    SubscribeScreen::onStart();
    // The offer stands here whether or not there is a host to take the address.
    button->setActive(true);
    partikli = sceneObject("Partikli Finalna scena");
    partikli->setActive(false);
    setLabels({{"BoardText_Congratulations", LanguageManager::Congratulations},
               {"BoardText_NewLevelsComingSoon", LanguageManager::NewLevelsComingSoon}});
    invoke("UkljuciPartikle", secondsToFireworks);
    startLevelMusic();
    start(keepDancing());
}

// Restarts the clip each time it has played through; the loop has no end of its own.
Routine LastScene::keepDancing() {
    const Ref<Animator> hero = sceneObject("Dancer/PrinceGorilla").get<Animator>();
    wearOutfit(hero->object());
    for (;;) {
        hero->restart("Dancing");
        while (hero->normalizedTime() < 1) co_await nextFrame();
    }
}

void LastScene::readInput() {
    if (input().keyUp(Key::Back)) return leave();
    // Here the press and the release need not meet the same button.
    taps.update();
    if (!input().pointerUp || taps.clickedItem.empty()) return;
    if (taps.releasedItem == "Button_Back") {
        PlaySounds::Stop_BackgroundMusic_Gameplay();
        leave();
    } else if (std::exchange(taps.clickedItem, {}) == "Button_Subscribe") {
        // Taking clickedItem with std::exchange makes one press count once. The choice is saved
        // and the button hidden even if no address can be taken.
        playSound(PlaySounds::Play_Button_OpenLevel);
        store().setInt("MailSent", 1);
        store().save();
        button->setActive(false);
        if (takesAddresses()) subscribe();
    }
}
