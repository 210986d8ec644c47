#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

class Animation;
class Renderer;

/// The card shop: an overlay that slides a row of cards over the scene. It lives as long as the game, and has the
/// player's input to itself while it is shown.
class ShopManager : public Component {
public:
    static void describe(Type<ShopManager>& type);

    /// The tint of a card for a page that the player likes, in this shop and in the menu's.
    static constexpr Color likedColor{0.58f, 0.58f, 0.58f, 1};

    /// The caller starts these on its own component.
    static Routine OpenShopCard();
    static Routine OpenFreeCoinsCard();
    /// Fits the overlay to the present main camera.
    static void RescaleShop();
    static void ResetVideoNotAvailable() { showVideoFace(true); }
    /// For opening while time is stopped: these show the overlay at once, and the two below bring its row in.
    static void shopPreparation_Paused();
    static void freeCoinsPreparation_Paused();
    void ShopCardPaused();
    void FreeCoinsCardPaused();

    void VideoNotAvailable() { showVideoFace(false); }
    /// The card of a page that the player likes is grey and takes no more taps.
    static void showLikedPages();
    /// Plays a clip to its end in real time.
    Routine PausedAnim(const Ref<Animation>& holder, std::string clip);
    Routine CloseShop();
    Routine CloseShopPaused();
    /// The name of the overlay's collider at a screen point, or "".
    std::string RaycastFunction(Vec2 screenPoint) const;

    static inline Ref<Object> shopHolder;
    /// The frame's "left edge" and "right edge".
    static inline Ref<Object> shopLevaIvica, shopDesnaIvica;
    static inline Ref<Object> shopHeaderOn, shopHeaderOff, freeCoinsHeaderOn, freeCoinsHeaderOff;
    static inline Ref<Object> holderShopCard, holderFreeCoinsCard, buttonShopBack;
    /// "Left bound" and "right bound" of a row's x.
    static inline float levaGranica = 0, desnaGranica = 0;
    /// Which rows are offered.
    static inline bool shopExists = true, freeCoinsExists = true;
    static inline bool videoNotAvailable = false;

private:
    void onAwake() override { object().keepAcrossScenes(); }
    void onStart() override;
    void onUpdate() override;

    static void prepare(bool shopRow);
    static void showRow(bool shopRow);
    static void reveal(bool shopRow);
    static Routine open(bool shopRow);
    static void showVideoFace(bool available);
    /// Asks the social manager which pages the player likes.
    static void checkLikes();

    Routine arriveLater(Ref<Object> holder);
    void playOnChild(const Object& parent, const char* clip);
    void press(Vec2 pointer);
    void drag(Vec2 pointer);
    void glide();
    void release(Vec2 pointer);
    void switchRow(bool shopRow);
    void tapCard(const Object& card);
    /// A reward video, as the menu's television shows one; without one the card shows its not-available face.
    void watchVideo();
    void close();
    void hide();
    void keepDialogInFront();
    void followPurse();

    /// The holder's scale for a camera of size 5.
    static inline Vec3 originalScale{1};
    /// From the left edge to the right bound, at that size.
    static constexpr float offset = 3.5f;

    std::optional<InputCapture> capture_;
    std::string clickedItem;
    /// "Click time".
    float vremeKlika = 0;
    /// The pointer's x at the press, and in the last frame of a drag.
    float clickedPos = 0, startX = 0;
    /// "Shift": the row's step in a frame.
    float pomerajX = 0;
    bool moved = false, released = false, bounce = false;
    /// The card under the last press, if any.
    Ref<Object> tempObject;

    /// A like card, and the colours of its face while its page is not liked.
    struct LikeCard {
        Ref<Object> card;
        std::vector<std::pair<Ref<Renderer>, Color>> colours;
    };
    static inline std::vector<LikeCard> likeCards;
    /// The coins that the counter shows, or is counting up to.
    static inline int shownCoins = 0;
    /// The social manager has been asked for this visit, with a player signed in.
    static inline bool likesChecked = false;
    /// Shows a social dialog that the screen below opens while the overlay is up, in front of it.
    static inline Ref<Object> dialogCamera;
};
