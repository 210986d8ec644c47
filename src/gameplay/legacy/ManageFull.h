#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

class Animation;
class CameraFollow2D_new;
class HeroController;
class SetRandomStarsManager;
class TextMesh;

/// The older in-level manager, for a run scene that carries it on "_GameManager" instead of `Manage`. Its interface
/// is found by plain names. Besides the start, the pause and the two endings it counts keys: on the win table the
/// missing ones may be bought, and the stars follow the coins of the run. See docs/level.md.
class ManageFull : public Component {
public:
    static void describe(Type<ManageFull>& type);

    /// 1 magnet, 2 double coins, 3 shield; -3 takes the shield away. Nothing ends the other two within a run.
    void ApplyPowerUp(int code);
    /// One coin, two under double coins.
    void CoinAdded();
    /// Points, which also fill the bar with its three small stars.
    void AddPoints(int value);
    void KeyCollected();
    void ShowWinScreen();
    void showFailedScreen();

    /// What a key that is not found costs on the win table.
    static constexpr int keyPrice = 800;
    /// The coins of a run that earn the second and the third star.
    static constexpr int secondStarCoins = 70, thirdStarCoins = 90;

    int coinsCollected = 0;
    int starsGained = 0;
    /// Never more than the three holes.
    int keysCollected = 0;
    int collectedPoints = 0;
    /// Gates the points bar; nothing raises it.
    int baboonSmashed = 0;
    bool PowerUp_doubleCoins = false, PowerUp_shield = false;
    Ref<Object> goScreen, goScreen2;

private:
    struct Card {
        const char* name;
        int uses = 1;
        Ref<Object> object = {};
        /// "Bought": used in this run.
        bool kupljen = false;
    };

    void onAwake() override;
    void onUpdate() override;

    void layOut();
    void startRun(bool fromTap);
    void onRelease(const std::string& name);
    void takeCard(Card& card);
    void DisappearPickPowers();
    void HidePauseScreen();
    void togglePause();
    void releaseHero();
    void freezeHero();
    void showCount(const Card& card) const;

    // Clips in real time, which any completion lets the waiting routine go on from.
    void playNow(Object& holder, std::string_view clip);
    Routine clipEnded();
    Routine showPickPowers();
    Routine showPauseScreen();
    Routine dropPauseScreen();
    Routine unPause();
    Routine backToMenu();
    Routine restartLevel();
    /// The pause screen's way out through `button`, to the scene `scene`.
    Routine leavePause(std::string button, int scene);
    Routine graduallyFillScale(float value);
    Routine graduallyFillTile(float value);
    void popSmallStar();

    // ManageFullEndings.cpp
    Routine CheckKeys();
    Routine BuyKeys();
    /// The three keys are there: the table completes and the stars follow.
    void prepareCompletion();
    /// After a purchase the price's own holder goes too.
    Routine completeTable(bool afterPurchase);
    Routine waitForStars();
    Routine OpenShopCard();
    Routine OpenFreeCoinsCard();
    Routine closeShop();
    void showShopTab(bool shop);
    void openShop(bool shop);
    void openShopOverPause();
    void openShopFrom(Object& button, bool shop);
    /// Leaves by `how` once `button` has played its click.
    void leaveBy(std::string_view button, std::string_view screenClip, std::function<void()> how);
    Routine DoAfterAnimation(Ref<Object> button, std::string clip);
    void nextLevel();
    int missingKeys() const;

    Ref<HeroController> playerController;
    Ref<CameraFollow2D_new> cameraFollow;
    Ref<SetRandomStarsManager> starManager;
    Ref<Object> player, coinMagnet, shield;
    Ref<Object> pauseButton, coinsHolder, holderKeys, pauseScreenHolder;
    Ref<Object> Win_CompletedScreenHolder, FailedScreenHolder, Win_ShineHolder;
    Ref<Object> star1, star2, star3, keyHole1, keyHole2, keyHole3, wonStar1, wonStar2, wonStar3;
    Ref<Object> buttonFacebookShare, buttonBuyKeys, holderFinishInfo, holderTextCompleted;
    Ref<Object> progressBarScale;
    Ref<Object> shopHolder, shopLevaIvica, shopDesnaIvica, buttonShopBack, PickPowers;
    Ref<Object> shopHeaderOn, shopHeaderOff, freeCoinsHeaderOn, freeCoinsHeaderOff, holderShopCard, holderFreeCoinsCard;
    Ref<TextMesh> coinsCollectedText, textPtsGameplay, textPtsFinish, textKeyPrice1, textKeyPrice2;
    Card cards[3] = {{"PowersCardCoinx2"}, {"PowersCardMagnet"}, {"PowersCardShield"}};

    bool PowerUp_magnet = false;
    /// How often the bar's picture repeats upward, 1 when full. Pictures here are stretched, not tiled, so the bar
    /// shows only its height; the number follows it as the bar's texture would.
    float barTiling = 0;
    /// A clip started here has ended.
    bool helpBool = false;
    /// "Player stopped": frozen while the shop is open over the pause.
    bool playerStopiran = false;
    std::function<void()> command;
    /// Of the run's shared tally, the coins and points already counted here.
    int coinsSeen = 0, pointsSeen = 0;
    std::string releasedItem;
};
