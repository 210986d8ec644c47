// Set-up, the start with its power cards, taps, the pause, the power-ups and the counters.

#include "gameplay/legacy/ManageFull.h"

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "gameplay/CameraFollow2D_new.h"
#include "gameplay/HeroController.h"
#include "gameplay/Manage.h"
#include "gameplay/RunWithSpeed.h"
#include "gameplay/SetRandomStarsManager.h"
#include "ui/AnimationExtensions.h"
#include "ui/PlaySounds.h"
#include "ui/SceneIndex.h"
#include "ui/TapTable.h"

namespace {

/// Where the buttons "main" lead: the first island map.
constexpr int mainScreen = SceneIndex::islandMap(0);
// The cards leave 3.5 s after they appear and their animators wake at 0.85 s, so they are animated
// for the remaining 2.65 s.
constexpr float cardsSeconds = 3.5f, cardsWakeSeconds = 0.85f, hidePauseSeconds = 0.75f;
/// The overlay was drawn for a camera of this size.
constexpr float overlaySize = 5;
// Points for a full bar, the share of the remaining way covered per frame, and how fast the fill
// routines' counter runs per second. 50 points raise the bar's target by 0.05.
constexpr float barFill = 1000, barEase = 0.2f, barRate = 2;
constexpr int barCoinLimit = 100, barBaboonLimit = 20;

}  // namespace

void ManageFull::describe(Type<ManageFull>& type) {
    using Self = ManageFull;
    type.field("goScreen", &Self::goScreen).field("goScreen2", &Self::goScreen2);
    // HidePauseScreen and DisappearPickPowers are also called through invoke by these strings, so
    // a rename has to change both places.
    type.method("ApplyPowerUp", &Self::ApplyPowerUp)
        .method("CoinAdded", &Self::CoinAdded)
        .method("AddPoints", &Self::AddPoints)
        .method("KeyCollected", &Self::KeyCollected)
        .method("ShowWinScreen", &Self::ShowWinScreen)
        .method("showFailedScreen", &Self::showFailedScreen)
        .method("HidePauseScreen", &Self::HidePauseScreen)
        .method("DisappearPickPowers", &Self::DisappearPickPowers);
}

// Collects the interface by object name, hides what the start does not show, then sizes and lays
// out the screen. A renamed scene object has to be renamed here too, and those that are tapped
// also in onRelease.
void ManageFull::onAwake() {
    Camera& camera = Camera::main();
    cameraFollow = camera.object().up().get<CameraFollow2D_new>();
    goScreen->setActive(true);
    goScreen2->setActive(true);

    starManager = get<SetRandomStarsManager>();
    player = taggedObject("Monkey");
    playerController = player->get<HeroController>();
    coinMagnet = player->at("CoinMagnet");
    shield = sceneObject("Shield");
    shield->setActive(false);

    pauseButton = sceneObject("HolderPause");
    coinsHolder = sceneObject("HolderCoins");
    coinsCollectedText = sceneObject("TextCoins").get<TextMesh>();
    pauseScreenHolder = sceneObject("HolderPauseScreen");
    Win_CompletedScreenHolder = sceneObject("HolderFinish");
    FailedScreenHolder = sceneObject("HolderFailed");
    Win_ShineHolder = sceneObject("HolderShineFinish");
    star1 = sceneObject("FinishStar1");
    star2 = sceneObject("FinishStar2");
    star3 = sceneObject("FinishStar3");
    holderKeys = sceneObject("HolderKeys");
    buttonFacebookShare = sceneObject("FinishFacebook");
    buttonBuyKeys = sceneObject("FinishKeyPrice");
    holderFinishInfo = sceneObject("HolderFinishInfo");
    holderTextCompleted = sceneObject("HolderTextCompleted");
    keyHole1 = sceneObject("FinishKeyHole1_");
    keyHole2 = sceneObject("FinishKeyHole2_");
    keyHole3 = sceneObject("FinishKeyHole3_");
    progressBarScale = sceneObject("ProgressBar_ScaleY");
    wonStar1 = sceneObject("HolderWonStar1");
    wonStar2 = sceneObject("HolderWonStar2");
    wonStar3 = sceneObject("HolderWonStar3");
    textKeyPrice1 = sceneObject("TextKeyPrice1").get<TextMesh>();
    textKeyPrice2 = sceneObject("TextKeyPrice2").get<TextMesh>();
    shopHolder = sceneObject("_HolderShop");
    shopLevaIvica = sceneObject("ShopRamLevoHolder");
    shopDesnaIvica = sceneObject("ShopRamDesnoHolder");
    // The numbering of the headers crosses over: the shop owns ShopHeaderOn and ShopHeaderOff1,
    // the free coins own ShopHeaderOn1 and ShopHeaderOff.
    shopHeaderOn = sceneObject("ShopHeaderOn");
    shopHeaderOff = sceneObject("ShopHeaderOff1");
    freeCoinsHeaderOn = sceneObject("ShopHeaderOn1");
    freeCoinsHeaderOff = sceneObject("ShopHeaderOff");
    holderShopCard = sceneObject("HolderShopCard");
    holderFreeCoinsCard = sceneObject("HolderFreeCoinsCard");
    buttonShopBack = sceneObject("HolderBack");
    PickPowers = sceneObject("HolderPowersMove");
    for (Card& card : cards) card.object = sceneObject(card.name);
    textPtsGameplay = sceneObject("TextPtsGameplay").get<TextMesh>();
    textPtsFinish = sceneObject("TextPts").get<TextMesh>();

    // The shop and the power cards are not in this list: layOut hides them after it has placed
    // them.
    for (const Ref<Object>& hidden : std::initializer_list<Ref<Object>>{
             shopHeaderOff, freeCoinsHeaderOn, holderFreeCoinsCard, sceneObject("HolderKeepPlaying"),
             sceneObject("NewHighScore"), holderTextCompleted, pauseScreenHolder, FailedScreenHolder,
             Win_CompletedScreenHolder, Win_ShineHolder})
        hidden->setActive(false);

    // The size must be final before layOut, which turns viewport corners into world positions
    // through this camera.
    camera.size = Manage::runCameraSize(camera.aspect());
    // The shop grows with the view: at a camera size of 7.5 it is scaled by 1.5.
    shopHolder->setLocalScale(shopHolder->localScale() * (camera.size / overlaySize));
    layOut();

    if (PlaySounds::musicOn) {
        PlaySounds::Play_BackgroundMusic_Gameplay();
        if (PlaySounds::isPlaying(PlaySounds::Level_Failed_Popup)) PlaySounds::Stop_Level_Failed_Popup();
    }
    for (const Card& card : cards) showCount(card);
    // Starting from the present tally keeps coins and points gathered before this moment out of
    // this object's own counters.
    coinsSeen = Manage::coinsCollected;
    pointsSeen = Manage::points;
}

// Pins the holders to the edges of the view and hands those that must travel with it to the camera
// as children. The shop is not among them, because openShop places it anew each time.
void ManageFull::layOut() {
    Camera& camera = Camera::main();
    Object& eye = camera.object();
    // Keeps the holder's own depth. With keepY the height stays as well, so the second viewport
    // number then has no effect.
    const auto place = [&](Object& holder, Vec2 viewport, bool keepY = false) {
        const Vec3 world = camera.viewportToWorld(viewport);
        holder.setPosition({world.x, keepY ? holder.position().y : world.y, holder.position().z});
    };
    place(*pauseButton, {1, 1});
    place(*coinsHolder, {0, 1});
    place(*holderKeys, {0.5f, 1});
    // The keys take over the pause button's depth, so that both lie in the same layer.
    holderKeys->setPosition({holderKeys->position().x, holderKeys->position().y, pauseButton->position().z});
    place(*shopHolder, {0.5f, 0}, true);
    place(*shopLevaIvica, {0, 0}, true);
    place(*shopDesnaIvica, {1, 0}, true);
    shopHolder->setActive(false);
    for (const auto& holder : {pauseButton, coinsHolder, holderKeys}) holder->setParent(&eye);

    place(*PickPowers, {0.5f, 1});
    // Replaces the height that place has just set by 0.65 of the world height at viewport y 1:
    // with that edge at y = 10 the cards sit at 6.5.
    PickPowers->setY(0.65f * camera.viewportToWorld({0.5f, 1}).y);
    PickPowers->setActive(false);
    goScreen->setPosition({eye.position().x, eye.position().y, goScreen->position().z});
    // The second screen stands slightly aside and one unit further along z, so the two never share
    // a depth.
    goScreen2->setPosition(goScreen->position() + Vec3(0.1f, 0, 1));
    for (const auto& holder : {goScreen, goScreen2, PickPowers}) holder->setParent(&eye);
}

// Relies on the card's child order: child 3 carries two texts, and both show the same number.
void ManageFull::showCount(const Card& card) const {
    const Object& counts = card.object->child(3);
    for (int text = 0; text < 2; ++text) counts.child(text).get<TextMesh>().setText(std::to_string(card.uses));
}

// Input: only a release acts, on whatever lies under the pointer then.

void ManageFull::onUpdate() {
    // The game's coins and points count into the run's shared tally: what is new there counts here.
    while (coinsSeen < Manage::coinsCollected) {
        // Coins go through one at a time, so that each is doubled or not by CoinAdded. A tally
        // that went from 4 to 7 gives three calls.
        ++coinsSeen;
        CoinAdded();
    }
    // The exchange stores the new tally and returns the old one, so a rise from 120 to 150 adds 30
    // once. Coins are handled first because AddPoints tests the coin count.
    if (const int points = std::exchange(pointsSeen, Manage::points); points != Manage::points)
        AddPoints(Manage::points - points);
    // The test for the start screen keeps the key from starting a run that is already under way,
    // since startRun hides that screen.
    if (input().keyDown(Key::Space) && goScreen->active()) startRun(false);
    if (!input().pointerUp) return;
    // Kept in a member because the leave actions read it again to find the button whose click they
    // play.
    releasedItem = Camera::main().pickName(input().pointer);
    onRelease(releasedItem);
}

// Ties the names of tappable objects to their actions. The entries capturing by reference use this
// call's locals, so the table must not outlive the call. What runs later, toMain and again,
// captures nothing and is copied into leaveBy.
void ManageFull::onRelease(const std::string& name) {
    const auto pause = PlaySounds::Play_Button_Pause, back = PlaySounds::Play_Button_GoBack,
               restart = PlaySounds::Play_Button_RestartLevel;
    // An enabled collider marks a card that can still be taken. The index is copied into the
    // returned action, since the parameter is gone by the time it runs.
    const auto card = [this](int index) {
        return [this, index] {
            if (cards[index].object->get<BoxCollider>().enabled()) takeCard(cards[index]);
        };
    };
    // For buttons that carry the click clip themselves: the released object is also the one that
    // plays it.
    const auto leave = [this](std::string_view clip, const std::function<void()>& how) {
        return [this, clip, how] { leaveBy(releasedItem, clip, how); };
    };
    const auto toMain = [] {
        if (PlaySounds::isPlaying(PlaySounds::BackgroundMusic_Gameplay)) PlaySounds::Stop_BackgroundMusic_Gameplay();
        Scenes::load(mainScreen);
    };
    const auto again = [] { Scenes::load(Scenes::index()); };
    dispatchTap(name, {
                          {"GO screen", [&] { startRun(true); }},
                          {"ButtonPause", [&] { togglePause(); }, pause},
                          {"PauseHoleMain", [&] { start(backToMenu()); }, back},
                          {"PauseHolePlay",
                           [&] {
                               start(unPause());
                               // Only a pause over which the shop was opened has frozen the hero;
                               // a plain pause stops him by the time scale alone.
                               if (playerStopiran) releaseHero();
                           },
                           pause},
                          {"PauseHoleRestart", [&] { start(restartLevel()); }, restart},
                          {"FailedMainHole",
                           [&] {
                               playSound(back);
                               // The tapped hole is not the object with the click clip, so the
                               // button is named explicitly.
                               leaveBy("ButtonMain_Failed", "FailedGo", toMain);
                           }},
                          {"FailedRestartHole",
                           [&] {
                               playSound(restart);
                               leaveBy("ButtonRestart_Failed", "FailedGo", again);
                           }},
                          {"ButtonRestart1",
                           [&] {
                               playSound(restart);
                               leave("FinishTableGo1", again)();
                           }},
                          {"ButtonMain1",
                           [&] {
                               playSound(back);
                               leave("FinishTableGo1", toMain)();
                           }},
                          {"ButtonPlay1",
                           [&] {
                               playSound(PlaySounds::Play_Button_NextLevel);
                               nextLevel();
                           }},
                          // Both pause buttons open the free coins; the shop is a tab away.
                          {"PauseHoleFreeCoins", [&] { openShopOverPause(); }},
                          {"PauseHoleShop", [&] { openShopOverPause(); }},
                          {"FinishKeyPrice", [&] { start(BuyKeys()); }},
                          {"ButtonFreeCoins1", [&] { openShopFrom(sceneObject(name), false); }},
                          {"ButtonShop1", [&] { openShopFrom(sceneObject(name), true); }},
                          {"FailedFreeCoinsHole", [&] { openShopFrom(sceneObject(name).child(0), false); }},
                          {"FailedShopHole", [&] { openShopFrom(sceneObject(name).child(0), true); }},
                          {"HolderBack",
                           [&] {
                               // closeShop waits before it hides the shop, which gives this click
                               // time to be seen.
                               buttonShopBack->child(0).get<Animation>().play("BackButtonClick");
                               start(closeShop());
                           }},
                          {"ShopHeaderOff1", [&] { showShopTab(true); }},
                          {"ShopHeaderOff", [&] { showShopTab(false); }},
                          {"PowersCardCoinx2", card(0)},
                          {"PowersCardMagnet", card(1)},
                          {"PowersCardShield", card(2)},
                      });
}

// Ends the start screen and sets the hero running. A tap also raises the Run flag of the animator
// and offers the power cards; the space key does neither.
void ManageFull::startRun(bool fromTap) {
    Time::setScale(1);
    for (const auto& screen : {goScreen, goScreen2}) {
        // Takes the screens off the camera, so they no longer travel with it during the run.
        screen->setParent(&object());
        screen->setActive(false);
    }
    playerController->state = HeroController::State::running;
    playSound(PlaySounds::Play_Run);
    if (!fromTap) return;
    player->at("PrinceGorilla").get<Animator>().setBool("Run", true);
    start(showPickPowers());
}

Routine ManageFull::showPickPowers() {
    PickPowers->setActive(true);
    // The removal is timed from the same moment as the wait below, so it comes 3.5 s after the
    // cards appear and not after their animators wake.
    invoke("DisappearPickPowers", cardsSeconds);
    co_await wait(cardsWakeSeconds);
    for (const Card& card : cards) card.object->get<Animator>().setEnabled(true);
}

// Spends one use and switches the power on. The collider goes off first, so a further tap fails
// the test in onRelease and the count falls from 1 to 0 just once.
void ManageFull::takeCard(Card& card) {
    card.object->get<BoxCollider>().setEnabled(false);
    --card.uses;
    showCount(card);
    card.kupljen = true;
    card.object->get<Animator>().play("GameplayPowerClick2");
    // The card is recognised by its address, so callers must pass an element of cards and not a
    // copy. The second element gives code 1, the third code 3.
    if (&card == &cards[0])
        PowerUp_doubleCoins = true;
    else
        ApplyPowerUp(&card == &cards[1] ? 1 : 3);
}

void ManageFull::DisappearPickPowers() {
    for (const int index : {1, 2, 0}) {
        // A card that was taken is already playing its own clip and has lost its collider; only
        // the untouched ones are sent away and made untappable.
        if (cards[index].kupljen) continue;
        cards[index].object->get<Animator>().play("PowerCardCoinx2_Disappear");
        cards[index].object->get<BoxCollider>().setEnabled(false);
    }
}

// Each code sets flags and objects to a fixed state, so repeating a call changes nothing more.
// Codes outside the list are ignored.
void ManageFull::ApplyPowerUp(int code) {
    switch (code) {
        case 1:
            PowerUp_magnet = true;
            coinMagnet->setActive(true);
            break;
        case 2: PowerUp_doubleCoins = true; break;
        case 3:
            PowerUp_shield = true;
            shield->setActive(true);
            playerController->activeShield = true;
            break;
        case -3:
            PowerUp_shield = false;
            shield->setActive(false);
            break;
        default: break;
    }
}

// The pause.

void ManageFull::playNow(Object& holder, std::string_view clip) {
    // Real time matters here: togglePause sets the time scale to 0, at which a clip driven by game
    // time would stand still. The flag raised at the end is shared by every clip started this way
    // and by leaveBy.
    start(AnimationExtensions::Play(holder.get<Animation>(), std::string(clip), false,
                                    [this](bool) { helpBool = true; }));
}

Routine ManageFull::clipEnded() {
    while (!helpBool) co_await nextFrame();
    // Lowered on the way out, so one raise frees a single waiter and the next wait needs another
    // completion.
    helpBool = false;
}

// Opens or closes the pause with the same button, and moves the screen to the camera first because
// the run has carried the view along.
void ManageFull::togglePause() {
    const Vec3 eye = Camera::main().object().position();
    pauseScreenHolder->setPosition({eye.x, eye.y, pauseScreenHolder->position().z});
    pauseScreenHolder->setActive(true);
    // The time scale itself is the pause state. An exact comparison works because this class sets
    // it to just 0 or 1.
    if (Time::scale() == 1) {
        Time::setScale(0);
        // Must come before the start below, or it would end the new routine as well. Bar fills and
        // other waits of this object end here too.
        stopAllRoutines();
        start(showPauseScreen());
    } else {
        start(dropPauseScreen());
    }
}

Routine ManageFull::showPauseScreen() {
    playNow(pauseButton->child(0), "FinishButtonsClick");
    playNow(pauseScreenHolder->child(0), "PauseShow");
    co_await clipEnded();
}

// Shared by the pause button and the play button. The clock stays as it is until a clip has ended,
// and the holder is hidden 0.75 s after that.
Routine ManageFull::dropPauseScreen() {
    playNow(pauseButton->child(0), "FinishButtonsClick");
    playNow(pauseScreenHolder->child(0), "PauseGo");
    co_await clipEnded();
    Time::setScale(1);
    invoke("HidePauseScreen", hidePauseSeconds);
}

void ManageFull::HidePauseScreen() { pauseScreenHolder->setActive(false); }

// Adds the play button's click to the common way out; restoring the clock and hiding the screen
// are left to dropPauseScreen.
Routine ManageFull::unPause() {
    playNow(sceneObject("ButtonPlay_Pause"), "FinishButtonsClick");
    start(dropPauseScreen());
    co_await clipEnded();
}

Routine ManageFull::backToMenu() { co_await leavePause("ButtonMain_Pause", mainScreen); }

Routine ManageFull::restartLevel() { co_await leavePause("ButtonRestart_Pause", Scenes::index()); }

// The button's name is taken by value, because a coroutine can go on after the caller's string is
// gone.
Routine ManageFull::leavePause(std::string button, int scene) {
    playNow(sceneObject(button), "FinishButtonsClick");
    playNow(pauseScreenHolder->child(0), "PauseGo");
    co_await clipEnded();
    Scenes::load(scene);
    // Undoes the 0 set by togglePause, so that the stop is not carried into the loaded scene.
    Time::setScale(1);
}

// Stops the run without the time scale: jumping, the pause button, the clouds' movement, the body,
// the animator and the camera are each switched off. The flag tells the play button that
// releaseHero is due.
void ManageFull::freezeHero() {
    playerStopiran = true;
    playerController->heCanJump = false;
    sceneObject("ButtonPause").get<BoxCollider>().setEnabled(false);
    sceneObject("OBLACI").get<RunWithSpeed>().continueMoving = false;
    playerController->body().setKinematic(true);
    playerController->maxSpeedX = 0;
    playerController->animator->setEnabled(false);
    cameraFollow->cameraFollowX = cameraFollow->cameraFollowY = cameraFollow->moveUp = cameraFollow->moveDown = false;
}

// Lets the run go on after freezeHero, and closes the shop that was opened meanwhile. Clearing the
// flag keeps the next plain pause from running this again.
void ManageFull::releaseHero() {
    playerController->heCanJump = true;
    buttonShopBack->child(0).get<Animation>().play("BackButtonClick");
    start(closeShop());
    playerStopiran = false;
    sceneObject("ButtonPause").get<BoxCollider>().setEnabled(true);
    sceneObject("OBLACI").get<RunWithSpeed>().continueMoving = true;
    playerController->body().setKinematic(false);
    playerController->animator->setEnabled(true);
    // freezeHero overwrote the speed with 0 and kept no copy, so the run resumes at the hero's
    // starting speed.
    playerController->maxSpeedX = playerController->startSpeedX;
    cameraFollow->cameraFollowX = true;
}

// The shop is used with the clock running again, so the hero has to be frozen by other means
// first. With the order reversed the world would be free to move before the freeze.
void ManageFull::openShopOverPause() {
    freezeHero();
    Time::setScale(1);
    openShop(false);
}

// For the buttons of the two end screens, where the run is over: no freeze is needed, only the
// click and then the chosen tab.
void ManageFull::openShopFrom(Object& button, bool shop) {
    button.get<Animation>().play("FinishButtonsClick");
    openShop(shop);
}

// Counters.

void ManageFull::CoinAdded() {
    // This count decides the stars at the end, so doubling helps there too: 35 coins picked up
    // under double coins count as 70 and earn the second star.
    coinsCollected += PowerUp_doubleCoins ? 2 : 1;
    coinsCollectedText->setText(std::to_string(coinsCollected));
}

void ManageFull::AddPoints(int value) {
    collectedPoints += value;
    textPtsGameplay->setText(std::to_string(collectedPoints));
    // Read once before the fills start, so both tests below judge the bar as it was before these
    // points.
    const float height = progressBarScale->localScale().y;
    if (coinsCollected <= barCoinLimit && baboonSmashed <= barBaboonLimit && height <= 1) {
        // Height and tiling get the same share in separate routines: 250 points aim 0.25 higher.
        // Further points start further pairs that run alongside.
        start(graduallyFillScale(static_cast<float>(value) / barFill));
        start(graduallyFillTile(static_cast<float>(value) / barFill));
    }
    // A bar that was already full is set back to exactly 1, whatever the fills just started have
    // done to it.
    if (height >= 1) {
        progressBarScale->setLocalScale(Vec3(1));
        barTiling = 1;
    }
}

// Eases the bar upward by a fifth of the remaining way per frame. From 0 toward 0.5 it passes 0.1,
// 0.18 and 0.244. The counter runs to the target at 2 per second, so this fill lasts about 0.25 s
// and nears its target without having to meet it.
Routine ManageFull::graduallyFillScale(float value) {
    const float target = progressBarScale->localScale().y + value;
    for (float t = 0; t < target; t += barRate * Time::delta()) {
        const Vec3 scale = progressBarScale->localScale();
        if (scale.y <= 1) progressBarScale->setLocalScale(lerpClamped(scale, Vec3(scale.x, target, scale.z), barEase));
        // Checked at every step, so a star pops while the bar is rising past its mark and not only
        // at the end.
        popSmallStar();
        // The target may lie above 1. From 0.9 with 0.3 more, the steps give 0.96 and then 1.008,
        // which is cut to 1 here.
        if (progressBarScale->localScale().y >= 1) {
            progressBarScale->setLocalScale(Vec3(1));
            barTiling = 1;
        }
        co_await nextFrame();
    }
}

void ManageFull::popSmallStar() {
    const float height = progressBarScale->localScale().y;
    // Only the highest mark reached counts: a height of 0.6 picks the second star, and below 0.2
    // there is none.
    Object* star = height >= 0.8f ? &*wonStar3 : height >= 0.5f ? &*wonStar2 : height >= 0.2f ? &*wonStar1 : nullptr;
    // A child still at scale 0 marks a star that has not popped; once it has grown, later steps
    // leave it alone.
    if (star && star->child(0).localScale().x == 0) star->get<Animation>().play();
}

Routine ManageFull::graduallyFillTile(float value) {
    const float target = barTiling + value;
    for (float t = 0; t < target; t += barRate * Time::delta()) {
        // Once the height is full, graduallyFillScale has set the tiling to 1, and easing it
        // further would pull it off that value.
        if (progressBarScale->localScale().y < 1) barTiling = lerpClamped(barTiling, target, barEase);
        co_await nextFrame();
    }
}
