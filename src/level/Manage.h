#pragma once

#include <string>

#include "engine/core/Component.h"

class Camera;
class MonkeyController2D;
class TextMesh;
class TextMeshEffects;

/// Runs a level, from the start tap to the win or failure screen.
class Manage : public Component {
public:
    /// The codes of `ApplyPowerUp`; their negatives switch off.
    enum PowerUp { Magnet = 1, DoubleCoins, Shield };

    static void describe(Type<Manage>& type);
    static Ref<Manage> Instance() { return storedOrFound(instance); }

    /// Raise `points` or `coinsCollected` and show the new number.
    static void addPoints(int amount);
    void addCoins(int amount);
    /// One coin, which counts twice under double coins.
    void CoinAdded() { addCoins(PowerUp_doubleCoins ? 2 : 1); }

    void ApplyPowerUp(int code);
    void ShowWinScreen();
    void ShowKeepPlayingScreen();
    void showFailedScreen();

    static inline Ref<Manage> instance;
    // The counts of this run.
    static inline int coinsCollected = 0, points = 0;
    static inline int baboonsKilled = 0, fly_BaboonsKilled = 0, boomerang_BaboonsKilled = 0;
    /// "Koplje" is a spear.
    static inline int gorillasKilled = 0, fly_GorillasKilled = 0, koplje_GorillasKilled = 0;
    static inline int barrelsSmashed = 0, redDiamonds = 0, blueDiamonds = 0, greenDiamonds = 0;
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

private:
    void onAwake() override;
};
