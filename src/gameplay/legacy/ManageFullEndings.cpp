// Keys, the shop over the level, and the two endings with the coin stars.

#include <algorithm>

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "gameplay/SetRandomStarsManager.h"
#include "gameplay/legacy/ManageFull.h"
#include "progress/Progress.h"
#include "ui/AnimationExtensions.h"
#include "ui/PlaySounds.h"
#include "ui/SceneIndex.h"

namespace {

constexpr int holes = 3;
/// A world's last stage, after which its island map follows.
constexpr int lastStage = 19;
constexpr float firstHoleSeconds = 0.75f, nextHoleSeconds = 0.25f, lateHoleSeconds = 0.75f, holeRestSeconds = 0.5f;
constexpr float purchaseSeconds = 0.45f, completedSeconds = 0.35f, shareSeconds = 0.45f;
constexpr float shopSeconds = 0.5f, closeShopSeconds = 0.85f;
constexpr float shineSeconds = 0.75f, starSeconds = 0.5f, shakeSeconds = 0.25f;
constexpr Vec2 parkedShop{-5, -5};

// Plays on the holder itself, so callers pass the very object that carries the Animation, often a
// child.
void play(Object& holder, std::string_view clip) { holder.get<Animation>().play(clip); }

}  // namespace

// The cap keeps the result between 0 and 3 even if more keys than holes were counted, so the price
// is never negative.
int ManageFull::missingKeys() const { return holes - std::min(keysCollected, holes); }

void ManageFull::KeyCollected() {
    // A level that has more keys than holes fills the three.
    if (keysCollected >= holes) return;
    // Raised before use, because the holes are numbered from 1: the first key plays
    // GamePlayKeyHole1.
    sceneObject("GamePlayKeyHole" + std::to_string(++keysCollected)).get<Animation>().play();
}

// Shows the three holes one after another, then completes the table if all keys were found.
// Otherwise it ends there, and BuyKeys can complete it later.
Routine ManageFull::CheckKeys() {
    Object* hole[] = {&*keyHole1, &*keyHole2, &*keyHole3};
    const int keys = std::min(keysCollected, holes);
    // Done before the first wait, so the price is gone before the holes begin to play.
    if (keys == holes) prepareCompletion();
    co_await wait(firstHoleSeconds);
    for (int index = 0; index < holes; ++index) {
        // The first missing key is held back longer. With one key, the holes play at 0.75 s, 1.5 s
        // and 1.75 s.
        if (index > 0) co_await wait(index == keys && keys < holes ? lateHoleSeconds : nextHoleSeconds);
        play(*hole[index], index < keys ? "FinishKeyYes" : "FinishKeyNo");
    }
    if (keys < holes) co_return;
    co_await wait(holeRestSeconds);
    co_await completeTable(false);
}

void ManageFull::prepareCompletion() {
    textPtsFinish->setText(textPtsGameplay->text());
    // Alpha 0 makes it invisible while it stays active; completeTable brings it back to full
    // alpha.
    buttonFacebookShare->up().get<Renderer>().color = {1, 1, 1, 0};
    holderFinishInfo->setActive(false);
    buttonBuyKeys->setActive(false);
    buttonBuyKeys->up().setActive(false);
}

Routine ManageFull::BuyKeys() {
    const int missing = missingKeys();
    // The price shown is the price paid; without the coins the table waits, and the player may leave or try again.
    if (missing > 0 && !Progress::payCoins(missing * keyPrice)) {
        playSound(PlaySounds::Play_NoMoreCoins);
        co_return;
    }
    // Only after the payment has gone through: a second tap can then not pay again, while a
    // refused one leaves the button usable.
    buttonBuyKeys->get<BoxCollider>().setEnabled(false);
    if (missing > 0) {
        Progress::markChanged();
        playSound(PlaySounds::Play_CoinsSpent);
    }
    Object* hole[] = {&*keyHole1, &*keyHole2, &*keyHole3};
    // All bought holes are reset before the first clip, since the clips start 0.25 s apart. With
    // one key found, two are missing and the indexes are 1 and 2.
    for (int index = holes - missing; index < holes; ++index) hole[index]->child(1).setLocalScale(Vec3(0));
    for (int index = holes - missing; index < holes; ++index) {
        if (index > holes - missing) co_await wait(nextHoleSeconds);
        play(*hole[index], "FinishKeyYes");
    }
    co_await wait(purchaseSeconds);
    textPtsFinish->setText(textPtsGameplay->text());
    buttonFacebookShare->up().get<Renderer>().color = {1, 1, 1, 0};
    holderFinishInfo->setActive(false);
    co_await completeTable(true);
}

// Both ways to three keys meet here, and the stars start only from here.
Routine ManageFull::completeTable(bool afterPurchase) {
    play(Win_CompletedScreenHolder->child(0), "FinishPriceClick");
    holderTextCompleted->setActive(true);
    co_await wait(completedSeconds);
    // Without a purchase prepareCompletion has already hidden this holder.
    if (afterPurchase) buttonBuyKeys->up().setActive(false);
    buttonFacebookShare->child(0).child(0).setActive(true);
    co_await wait(shareSeconds);
    buttonFacebookShare->up().get<Renderer>().color = {1, 1, 1, 1};
    start(waitForStars());
}

// The shop over the level.

void ManageFull::showShopTab(bool shop) {
    // Exactly one tab is on. Its lit header and card show, together with the other tab's unlit
    // header, which is the one to tap for changing over.
    shopHeaderOff->setActive(!shop);
    shopHeaderOn->setActive(shop);
    freeCoinsHeaderOn->setActive(!shop);
    freeCoinsHeaderOff->setActive(shop);
    holderFreeCoinsCard->setActive(!shop);
    holderShopCard->setActive(shop);
}

void ManageFull::openShop(bool shop) {
    const Object& eye = Camera::main().object();
    // Five units ahead of the camera along its own direction, wherever the run has taken it.
    shopHolder->setPosition(eye.position() + eye.rotation() * Vec3(0, 0, 5));
    start(shop ? OpenShopCard() : OpenFreeCoinsCard());
}

Routine ManageFull::OpenShopCard() {
    showShopTab(true);
    co_await wait(shopSeconds);
    shopHolder->setActive(true);
}

Routine ManageFull::OpenFreeCoinsCard() {
    showShopTab(false);
    co_await wait(shopSeconds);
    shopHolder->setActive(true);
}

// Callers start the back button's click first; this waits it out, then hides and parks the shop
// and puts the clicked child back to its origin for the next opening.
Routine ManageFull::closeShop() {
    co_await wait(closeShopSeconds);
    shopHolder->setActive(false);
    shopHolder->setXY(parkedShop);
    buttonShopBack->child(0).setLocalPosition(Vec3(0));
}

// The endings.

void ManageFull::showFailedScreen() {
    const Vec3 eye = Camera::main().object().position();
    FailedScreenHolder->setPosition({eye.x, eye.y, FailedScreenHolder->position().z});
    FailedScreenHolder->setActive(true);
    play(FailedScreenHolder->child(0), "FailedShow");
}

// Fills in the price, moves the table to the camera and hands over to CheckKeys. With one key
// found the price reads 2 * 800 = 1600.
void ManageFull::ShowWinScreen() {
    const std::string price = std::to_string(missingKeys() * keyPrice);
    textKeyPrice1->setText(price);
    textKeyPrice2->setText(price);
    if (PlaySounds::isPlaying(PlaySounds::BackgroundMusic_Gameplay)) PlaySounds::Stop_BackgroundMusic_Gameplay();
    playSound(PlaySounds::Play_Level_Completed_Popup);
    const Vec3 eye = Camera::main().object().position();
    Win_CompletedScreenHolder->setPosition({eye.x, eye.y - 3, Win_CompletedScreenHolder->position().z});
    Win_CompletedScreenHolder->setActive(true);
    Win_ShineHolder->setPosition({eye.x, eye.y, Win_ShineHolder->position().z});
    play(Win_CompletedScreenHolder->child(0), "FinishTableShow");
    start(CheckKeys());
}

Routine ManageFull::waitForStars() {
    Win_ShineHolder->setActive(true);
    co_await wait(shineSeconds);
    Object* stars[] = {&*star1, &*star2, &*star3};
    void (*sounds[])() = {PlaySounds::Play_GetStar, PlaySounds::Play_GetStar2, PlaySounds::Play_GetStar3};
    // Reaching the table is worth one star: 69 coins give one, 70 give two and 90 give three.
    const int earned = coinsCollected >= thirdStarCoins ? 3 : coinsCollected >= secondStarCoins ? 2 : 1;
    for (int star = 0; star < earned; ++star) {
        starsGained = star + 1;
        play(*stars[star], fmt::format("FinishStars{}", star + 1));
        stars[star]->child(0).setActive(true);
        co_await wait(starSeconds);
        play(sceneObject("FinishButtonTable"), "FinishShakingTableStars");
        playSound(sounds[star]);
        // The third star's sound is the last thing before the result is stored.
        if (star < 2) co_await wait(shakeSeconds);
    }
    // Stored once, after the loop, when starsGained has its final value.
    starManager->storeResult(starsGained, collectedPoints);
}

// Plays the button's click and the screen's exit together, and runs the given function when the
// click is over, not the exit.
void ManageFull::leaveBy(std::string_view button, std::string_view screenClip, std::function<void()> how) {
    Object& clicked = sceneObject(button);
    play(clicked, "FinishButtonsClick");
    // There is a single slot: a later call replaces the function, and a routine still waiting then
    // runs the newer one.
    command = std::move(how);
    // Every clip name other than FailedGo selects the win table.
    Object& screen = (screenClip == "FailedGo" ? FailedScreenHolder : Win_CompletedScreenHolder)->child(0);
    start(AnimationExtensions::Play(screen.get<Animation>(), std::string(screenClip), false,
                                    [this](bool) { helpBool = true; }));
    start(DoAfterAnimation(clicked, "FinishButtonsClick"));
}

// Takes its clip name by value, as it outlives the call that started it. If the clip is not
// playing, the command runs at once.
Routine ManageFull::DoAfterAnimation(Ref<Object> button, std::string clip) {
    while (button->get<Animation>().isPlaying(clip)) co_await nextFrame();
    command();
}

void ManageFull::nextLevel() {
    if (PlaySounds::isPlaying(PlaySounds::BackgroundMusic_Gameplay)) PlaySounds::Stop_BackgroundMusic_Gameplay();
    // After a world's last stage there is no next one in its run scene: its island map follows.
    if (StagesParser::currStageIndex >= lastStage) {
        leaveBy("ButtonPlay1", "FinishTableGo1",
                [] { Scenes::load(SceneIndex::islandMap(StagesParser::currSetIndex)); });
        return;
    }
    // Stage 18 becomes 19 here, and the next call after that takes the branch to the map.
    ++StagesParser::currStageIndex;
    leaveBy("ButtonPlay1", "FinishTableGo1", [] { Scenes::load("LoadingScene"); });
}
