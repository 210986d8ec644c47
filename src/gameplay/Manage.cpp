/*
 * Sets up the interface of a run when its object wakes, then drives the run from keys and taps.
 * onAwake looks up the objects that other methods use and zeroes the counts; onStart writes the
 * labels, purse and cards and puts off the layout. From then on onUpdate calls the clock once the
 * run has begun, and passes input on until the run is being left. The counts and the points label
 * are static, so points can be added without holding the object.
 */
#include "gameplay/Manage.h"

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/text/TextMesh.h"
#include "gameplay/LevelMusic.h"
#include "gameplay/Loading.h"
#include "gameplay/MissionManager.h"
#include "gameplay/MonkeyController2D.h"
#include "gameplay/SetRandomStarsManager.h"
#include "progress/StagesParser.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"
#include "ui/SceneIndex.h"
#include "ui/TextMeshEffects.h"

namespace {

void showCount(TextMesh& label, int count) {
    setNumber(label, count);
    // The animation sits on the label's parent and is optional; without one the number just
    // changes.
    if (auto* bump = label.object().up().tryGet<Animation>()) bump->play();
}

}  // namespace

void Manage::describe(Type<Manage>& type) {
    type.field("playerController", &Manage::playerController)
        .field("keepPlayingCount", &Manage::keepPlayingCount)
        .method("ApplyPowerUp", &Manage::ApplyPowerUp)
        .method("ShowWinScreen", &Manage::ShowWinScreen)
        .method("ShowKeepPlayingScreen", &Manage::ShowKeepPlayingScreen)
        .method("showFailedScreen", &Manage::showFailedScreen)
        .method("CoinAdded", &Manage::CoinAdded)
        .method("RemoveFog", &Manage::RemoveFog)
        .method("backToMenu", &Manage::backToMenu)
        .method("restartLevel", &Manage::restartLevel)
        .method("unPause", &Manage::unPause)
        .method("DeaktivirajPowerUpAnimator", &Manage::DeaktivirajPowerUpAnimator)
        .method("showPickPowers", &Manage::showPickPowers)
        .method("DisappearPickPowers", &Manage::DisappearPickPowers)
        .method("pustiAnimacijuBlinkanja", &Manage::pustiAnimacijuBlinkanja)
        .method("UgasiMagnet", &Manage::UgasiMagnet)
        .method("WatchVideoCallback", &Manage::WatchVideoCallback)
        .method("waitForStars1", &Manage::waitForStars1)
        .method("OpaliPartikle", &Manage::OpaliPartikle)
        .method("UnlockWorld", &Manage::UnlockWorld)
        .method("openingPage", &Manage::openingPage);
}

void Manage::onAwake() {
    instance = this;
    goScreen = at("GO screen").child(0);
    guiCamera = get<Camera>("GUICamera");
    starManager = get<SetRandomStarsManager>();

    const Object& display = at("Gameplay Scena Interface");
    coinsCollectedText = display.get<TextMesh>("_TopLeft/Coins/CoinsGamePlayText");
    pointsText = display.get<TextMesh>("_TopLeft/PTS/PTS Number");
    pointsEffects = pointsText->get<TextMeshEffects>();
    pauseButton = display.at("_TopRight/Pause Button");

    const auto contentOf = [this](const char* popup) -> Object& {
        return at(popup).at("AnimationHolderGlavni/AnimationHolder");
    };
    pauseScreenHolder = at("PAUSE HOLDER");
    keepPlayingPanel = contentOf("Keep Playing HOLDER").at("Popup za Keep Playing");
    rateHolder = contentOf("RATE HOLDER").at("RATE Popup");
    watchVideoPanel = contentOf("WATCH VIDEO HOLDER").at("WATCH VIDEO Popup");
    const Object& endings = at("Level Win_Lose SCENA");
    FailedScreenHolder = endings.at("Popup za LOSE HOLDER");
    // The bonus popup is a separate object. The code that fills in "FB Share" asks bonusLevel
    // first, and does so only for the ordinary popup.
    Win_CompletedScreenHolder =
        endings.at(StagesParser::bonusLevel ? "Popup za WIN HOLDER_BONUS" : "Popup za WIN HOLDER");

    // The hero's parts are reached through playerController, which must therefore be set before
    // this object wakes.
    coinMagnet = playerController->object().findBelow("CoinMagnet");
    shield = playerController->at("Shield");
    shield->setActive(false);
    // Has to come before onStart, which goes through the cards to show them.
    bindCards();

    taggedObject("MainCamera").get<Camera>().size = runCameraSize(Screen::aspect());
    startLevelMusic();
    clearCounts();
}

// The counts are static and outlive this object, so a second run would otherwise go on from the
// first one's numbers. A new static count needs a place in this list too.
void Manage::clearCounts() {
    for (int* count :
         {&coinsCollected, &points, &baboonsKilled, &fly_BaboonsKilled, &boomerang_BaboonsKilled, &gorillasKilled,
          &fly_GorillasKilled, &koplje_GorillasKilled, &barrelsSmashed, &redDiamonds, &blueDiamonds, &greenDiamonds})
        *count = 0;
}

void Manage::onStart() {
    refreshText();
    // The loading screen enables the start tap once its doors are open.
    if (!Loading::handOver(*this, *guiCamera, Loading::Run)) get<BoxCollider>("GO screen").setEnabled(true);
    // Being static, it may still be true from the run before.
    pauseEnabled = false;

    showPurse();
    for (const Card& card : cards) showCard(card);
    const auto showReward = [this](const char* label, int coins) {
        setLabel(Win_CompletedScreenHolder->at(label), fmt::format("+{}", coins), Fit::Off);
    };
    showReward("FB Invite Large/Text/Number", StagesParser::InviteReward);
    if (!StagesParser::bonusLevel) showReward("FB Share/Text/Number", StagesParser::ShareReward);
    // Once the level generator, which may start later, has set the missions.
    after(0, [this] { layOut(); });

    // The tutorial's banana is a gift, and is given once.
    if (Scenes::name() == SceneName::tutorial && store().has(tutorialWonKey))
        if (Object* banana = findObject("Banana_collect_Holder")) banana->setActive(false);
}

void Manage::onUpdate() {
    // Stands before the test for leaving, so the clock is still called while the run is being
    // left, when taps are dropped and keys ignored.
    if (pocniVreme) runClock();
    if (leaving) return taps.cancel();

    // When Space cannot start a run, the back key is still looked at. A tap is handled in the same
    // frame either way.
    if (input().keyDown(Key::Space) && canStart())
        startRun();
    else if (input().keyUp(Key::Back))
        onBackKey();
    if (taps.update()) onTap(taps.releasedItem);
}

void Manage::layOut() {
    constexpr float narrowAspect = 1.4f, narrowScale = 0.91f;
    // The interface is drawn 30 units high above a banner's strip; without a banner its camera sees further down, but
    // no further across.
    constexpr float interfaceHeight = 30;
    constexpr int fullBar = 3;
    Object& display = at("Gameplay Scena Interface");
    // The limit is 1.4 * 30 = 42 units of width: a view 40 wide with three missions is shrunk,
    // while one 45 wide, or with two missions, is not.
    if (guiCamera->view().size().x <= narrowAspect * interfaceHeight && MissionManager::NumberOfQuests == fullBar) {
        display.setLocalScale(Vec3(narrowScale));
        display.setLocalPosition({-1.2f, 13.5f, 5});
        display.at("_TopMissions").setLocalPosition({1.6f, 0, 0});
    }
    // Done after the scaling, which would otherwise move the corner groups away from the edges of
    // the view.
    display.at("_TopLeft").setX(guiCamera->viewportToWorld({0, 0}).x);
    display.at("_TopRight").setX(guiCamera->viewportToWorld({1, 1}).x);
}

void Manage::refreshText() {
    using Texts = LanguageManager;
    const bool bonus = StagesParser::bonusLevel;
    // currStageIndex counts from 0, so index 4 is shown as level 5.
    const std::string title =
        bonus ? Texts::BonusLevel : fmt::format("{} {}", Texts::Level, StagesParser::currStageIndex + 1);
    setLabel(*goScreen, Texts::TapScreenToStart + "\n" + title, Fit::Off);

    setLabel(*pauseScreenHolder, "PauseText", Texts::Pause);
    setLabels(*keepPlayingPanel, {{"Button Buy Banana/BuyText", Texts::Buy},
                                  {"Text/Keep Playing", Texts::KeepPlaying},
                                  {"WatchVideo/Title", Texts::WatchVideo}});
    setLabel(*FailedScreenHolder, "Text/Level Failed", Texts::LevelFailed);
    setLabels(*Win_CompletedScreenHolder, {{"FB Invite Large/Text/Invite", Texts::Invite},
                                           {"Text/Level", bonus ? Texts::BonusLevel : Texts::Level},
                                           {"Text/Completed", Texts::Completed}});
    if (!bonus) setLabel(*Win_CompletedScreenHolder, "FB Share/Text/Share", Texts::Share);
    setLabels(*rateHolder, {{"Rate", Texts::RateThisGame}, {"Text 1", Texts::HowWouldYouRate}});
    setLabels(*watchVideoPanel, {{"Free Coins", Texts::FreeCoins},
                                 {"WatchButtonNO/Text", Texts::No},
                                 {"WatchButtonYES/Text", Texts::Yes},
                                 {"WatchVideoText", Texts::WatchVideo},
                                 {"NotAvailableText", Texts::NoVideo}});
}

void Manage::showPurse() {
    // The labels hold a copy of the number, so a change of currentMoney shows only after another
    // call.
    for (const Ref<Object>& panel : {PickPowers, keepPlayingPanel, watchVideoPanel})
        setLabel(*panel, "Coins/Coins Number", std::to_string(StagesParser::currentMoney), Fit::Off);
}

float Manage::runCameraSize(float aspect) {
    constexpr float threeByTwo = 1.5f;
    // A 4:3 screen (1.33) gets 18, 3:2 gets 16.5 and 16:9 (1.78) gets 15. The middle size needs
    // exactly 1.5, which a float can hold: 960 by 640 gives it, while 1.51 already gets 15.
    return aspect < threeByTwo ? 18 : aspect == threeByTwo ? 16.5f : 15;
}

// Loading::LoadNextLevel tests the same value, and at 0 loads the tutorial unless the main menu
// was asked for.
bool Manage::isTutorialRun() { return StagesParser::odgledaoTutorial == 0; }

void Manage::addPoints(int amount) {
    points += amount;
    // The points count even while there is no label to show them, as before a Manage has woken.
    if (pointsText) showCount(*pointsText, points);
}

void Manage::showCoins() const { showCount(*coinsCollectedText, coinsCollected); }

void Manage::CoinAdded() {
    // The doubling goes into the count itself and not just the display: three coins add 6 while
    // PowerUp_doubleCoins is set.
    coinsCollected += PowerUp_doubleCoins ? 2 : 1;
    showCoins();
}
