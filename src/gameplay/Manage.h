#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "ui/TapTracker.h"

class Camera;
class MonkeyController2D;
class SetRandomStarsManager;
class TextMesh;
class TextMeshEffects;

/// Runs a level, from the start tap to the win or failure screen. It stands on the prefab "level/GameManager", whose
/// children are its interface; see docs/level.md.
class Manage : public Component {
public:
    /// The codes of `ApplyPowerUp`; their negatives switch off.
    enum PowerUp { Magnet = 1, DoubleCoins, Shield };
    /// The popup that the back key answers.
    enum class Modal { None, Rate, WatchVideo, KeepPlaying, NoConnection, WatchVideoCheck };

    /// Fields: playerController, keepPlayingCount.
    static void describe(Type<Manage>& type);
    static Ref<Manage> Instance() { return storedOrFound(instance); }

    /// The run camera's size on a screen of that aspect: a narrow one sees more of the height, so that it still sees
    /// far enough ahead.
    static float runCameraSize(float aspect);
    /// Raises `points` and shows the new number.
    static void addPoints(int amount);
    /// Shows `coinsCollected`.
    void showCoins() const;
    /// One coin, which counts twice under double coins.
    void CoinAdded();

    void ApplyPowerUp(int code);
    /// A run has one ending: after the win or the failure these three do nothing.
    void ShowWinScreen();
    void showFailedScreen();
    void ShowKeepPlayingScreen();
    /// Writes the labels in the chosen language.
    void refreshText();

    static inline Ref<Manage> instance;
    // The counts of this run.
    static inline int coinsCollected = 0, points = 0;
    static inline int baboonsKilled = 0, fly_BaboonsKilled = 0, boomerang_BaboonsKilled = 0;
    /// "Koplje" is a spear.
    static inline int gorillasKilled = 0, fly_GorillasKilled = 0, koplje_GorillasKilled = 0;
    static inline int barrelsSmashed = 0, redDiamonds = 0, blueDiamonds = 0, greenDiamonds = 0;
    /// Sets every count of the run to nothing, as a new run begins.
    static void clearCounts();
    static inline Ref<TextMesh> pointsText;
    static inline Ref<TextMeshEffects> pointsEffects;
    /// The pause button and the back key may pause.
    static inline bool pauseEnabled = false;

    Ref<MonkeyController2D> playerController;
    Ref<TextMesh> coinsCollectedText;
    Ref<Object> pauseButton;
    bool PowerUp_doubleCoins = false, PowerUp_shield = false;
    /// "Active time": the seconds of this run, without pauses and continue offers.
    float aktivnoVreme = 0;
    /// A death on the ground is offered a continue only while this is 0 or less.
    int keepPlayingCount = 1;
    int starsGained = 0;
    /// The run's own points, where `points` becomes the better of those and the stored best.
    int pointsForDisplay = 0;
    /// "Remove popup".
    Modal makniPopup = Modal::None;

private:
    /// One of the three cards that offer a power-up at the start of a run.
    struct Card {
        PowerUp code;
        const char* name;
        int *owned, *cost;
        bool MonkeyController2D::*heroFlag;
        Ref<Object> object = {};
        /// "Bought", or used, in this run.
        bool kupljen = false;
    };

    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

    void layOut();
    /// Shows the held coins wherever they are shown.
    void showPurse();
    static bool isTutorialRun();

    // ManageRun.cpp
    bool canStart() const;
    void startRun();
    void runClock();
    void speedUp();
    /// The camera's fog clears.
    void RemoveFog();

    // ManageButtons.cpp
    void onTap(const std::string& name);
    void onBackKey();
    void togglePause(bool withAd);
    void onApplicationPause(bool paused) override;
    void pause(bool withAd);
    void unfreeze();
    void resume();
    /// "Lower the popup": what follows once the pause popup is gone.
    void spustiPopup();
    void closeTutorialScreen();
    void closeTutorialPopup();
    /// Closes the doors, once; the loading scene then opens the scene with that index.
    void leaveFor(int scene);
    void leaveFromPause(int scene);
    void quitFromPause();
    void quitAfterFailure(int scene);
    void restartAfterWin();
    /// For `ordinaryScene`, unless the win has opened a world or ended the game.
    void leaveAfterWin(int ordinaryScene);
    void goOnAfterWin();
    Routine closeDoorAndPlay();
    Routine playButtonClip(std::string button, std::string clip);
    Routine backToMenu();
    Routine restartLevel();
    Routine unPause();

    // ManagePowerUps.cpp
    void bindCards();
    void showCard(const Card& card) const;
    void bringCards();
    void takeCard(PowerUp code);
    /// "Deactivate the power-up animator": the cards' time is up.
    void DeaktivirajPowerUpAnimator();
    /// An end or a continue offer that comes while the cards are up takes them away: a fallen hero buys nothing.
    void takeCardsAway();
    Routine showPickPowers();
    void DisappearPickPowers();
    /// "Play the blinking animation" of the magnet's icon, and then "switch the magnet off".
    void pustiAnimacijuBlinkanja();
    void UgasiMagnet();

    // ManageContinue.cpp
    void revive();
    void decline();
    void buyBanana();
    void offerVideo(bool offered);
    void watchVideoForCoins();
    void checkConnectionForWatchVideo();
    void WatchVideoCallback();

    // ManageWin.cpp
    /// False when the run has already had its ending, or is being left.
    bool endRun();
    void bringIn(Object& popup, std::string_view state, void (*jingle)());
    void showBonusWin();
    void showLevelWin();
    void awardStarsUpTo(int stars);
    Routine waitForStars();
    Routine waitForStars1();
    Routine WaitForSave();
    /// "Fire the particles".
    void OpaliPartikle();
    void UnlockWorld(int world);

    // ManageSocial.cpp
    void rateWithStars(int stars);
    void checkConnectionForRate();
    void checkConnectionForShare();
    void checkConnectionForInvite();
    void RateGame(const std::string& url);
    Routine openingPage(std::string url);

    /// Stored once the rating page has been opened.
    static constexpr const char* alreadyRatedKey = "AlreadyRated";
    /// "Already started": stored once the tutorial has been won.
    static constexpr const char* tutorialWonKey = "VecPokrenuto";

    TapTracker taps;
    Ref<Camera> guiCamera;
    Ref<SetRandomStarsManager> starManager;
    /// The start panel's text.
    Ref<Object> goScreen;
    Ref<Object> pauseScreenHolder, Win_CompletedScreenHolder, FailedScreenHolder, PickPowers;
    /// The panels inside the continue, rate and watch-video popups.
    Ref<Object> keepPlayingPanel, rateHolder, watchVideoPanel;
    Ref<Object> coinMagnet, shield;
    std::array<Card, 3> cards{};

    /// "Start the time": the run has begun.
    bool pocniVreme = false;
    bool measureTime = true;
    /// The active time at the last speed step.
    float timeElapsed = 0;
    /// "Degree of speed" and "raised difficulty": how many steps of each have been taken.
    int stepenBrzine = 0, povecanaTezina = 0;
    /// "The finish is set": that of the tutorial.
    bool postavljenFinish = false;
    /// "Allow no pause": the pause popup is up.
    bool neDozvoliPauzu = false;
    bool ended = false, leaving = false;
    /// Of the watch-video popup; the continue popup's video pays that of the progress store.
    int watchVideoReward = 1000;
};
