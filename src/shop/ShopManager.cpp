/*
 * Runs an overlay with two rows of cards, shop cards and free-coin cards, from opening to closing.
 * Opening goes through `prepare`, which fits the holder to the main camera and fills in texts and
 * coins, and then `reveal`; the order matters, as the fit hides the holder. While it is visible,
 * `onUpdate` turns the captured input into a press, drags and a release, which may end in a glide,
 * a tap or both. Where a step would stall at a time scale of 0, a second path uses real time or
 * sets the value directly.
 */
#include "shop/ShopManager.h"

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextMesh.h"
#include "online/FacebookManager.h"
#include "online/LocalSocialDialog.h"
#include "online/ads/AdManager.h"
#include "progress/StagesParser.h"
#include "progress/StoredKeys.h"
#include "ui/AnimationExtensions.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"
#include "ui/PlaySounds.h"
#include "ui/TapTable.h"

namespace {

// The main camera's size divided by the authored size is the overlay's scale: a size of 7.5 gives
// 1.5.
constexpr float authoredCameraSize = 5, distanceFromCamera = 5;
constexpr float openingSeconds = 0.25f, closingSeconds = 0.85f;
// A press counts as a tap only if it stays below both limits.
constexpr float tapSeconds = 0.35f, tapPixels = 50;
constexpr float wideAspect = 1.7777778f;
/// The last card may be dragged this near to the right edge, and may glide this much farther before it bounces.
constexpr float rightMargin = 1.5f, overshoot = 0.5f;
/// A drag of this many pixels moves a row by the camera's size.
constexpr float dragPixels = 250;
// Both apply per frame. A bounce starts at 0.075 and loses 8 percent each time, so in all it
// travels 0.075 / 0.08, about 0.94.
constexpr float bounceStep = 0.075f, glideDecay = 0.92f;
const Vec2 parkingPlace{-5, -5};
/// A popup lies between this much in front of its holder and 1.5 behind it.
constexpr float popupFront = 3, popupDepth = popupFront + 2;

constexpr const char* arrival = "DolazakShop_A";
constexpr const char* videoCard = "HolderFreeCoinsCardAnimation/Card3_FC_WatchVideo";
/// The placement of the menu's television.
constexpr SubScenePortal videoPlacement = SubScenePortal::FreeMoneyReward;

// This and `ownCamera` rely on `onStart` having filled the holders.
Object& rowHolder(bool shopRow) { return *(shopRow ? ShopManager::holderShopCard : ShopManager::holderFreeCoinsCard); }
Camera& ownCamera() { return ShopManager::shopHolder->get<Camera>("ShopCamera"); }

void writeTexts(const Object& holder) {
    using Words = LanguageManager;
    setLabels(holder, {{"ShopHeaderOn/TextShopUp", Words::Shop},
                       {"ShopHeaderOff1/TextShopUp", Words::Shop},
                       {"ShopHeaderOn1/TextFreeCoinsUp", Words::FreeCoins},
                       {"ShopHeaderOff/TextFreeCoinsUp", Words::FreeCoins},
                       {"Card1_FC_LikeMarrowvale/HolderCard/ShopTextOnCard", Words::FollowMarrowvale},
                       {"Card2_FC_LikeOrvantel/HolderCard/ShopTextOnCard", Words::FollowOrvantel},
                       {"Card3_FC_WatchVideo/HolderCard/ShopTextOnCard", Words::WatchVideo},
                       {"HolderCard_NotAvailable/ShopTextOnCard", Words::NoVideo}});
    // No coins are sold for money.
    for (const Object* card : rowHolder(true).child(0).children())
        setLabel(*card, "HolderCard/ShopPriceButton/ShopTextCoins1", Words::ComingSoon);
    // Cards are told apart by name: one with "WatchVideo" shows the video's reward, the others the
    // reward for a like.
    for (const Object* card : rowHolder(false).child(0).children())
        setNumber(card->at("HolderCard/ShopPriceButton/ShopTextCoins1"),
                  contains(card->name(), "WatchVideo") ? StagesParser::watchVideoReward : StagesParser::likePageReward);
}

TextMesh& coinCounter() {
    return ShopManager::shopDesnaIvica->get<TextMesh>("ShopRamDesno/FinishCoins/TextFreeCoinsUp1");
}

void likePage(const char* page) {
    // Set before the message goes out, so that the page is known by the time either handler runs.
    FacebookManager::stranica = page;
    if (Object* social = findObject("FacebookManager"))
        social->send(FacebookManager::isLoggedIn() ? "OpenPage" : "FacebookLogin");
}

}  // namespace

void ShopManager::describe(Type<ShopManager>& type) {
    type.method("ShopCardPaused", &ShopManager::ShopCardPaused)
        .method("FreeCoinsCardPaused", &ShopManager::FreeCoinsCardPaused)
        .method("VideoNotAvailable", &ShopManager::VideoNotAvailable);
}

void ShopManager::onStart() {
    shopHolder = at("_HolderShop");
    shopLevaIvica = shopHolder->at("HolderFrame/ShopRamLevoHolder");
    shopDesnaIvica = shopHolder->at("HolderFrame/ShopRamDesnoHolder");
    shopHeaderOn = shopHolder->at("HolderHeader/ShopHeaderOn");
    shopHeaderOff = shopHolder->at("HolderHeader/ShopHeaderOff1");
    freeCoinsHeaderOn = shopHolder->at("HolderHeader/ShopHeaderOn1");
    freeCoinsHeaderOff = shopHolder->at("HolderHeader/ShopHeaderOff");
    holderShopCard = shopHolder->at("HolderShopCard");
    holderFreeCoinsCard = shopHolder->at("HolderFreeCoinsCard");
    buttonShopBack = shopLevaIvica->at("HolderBack");
    dialogCamera = at("DialogCamera");

    // Taken before the first `RescaleShop`, which multiplies this value at each fit; scaling the
    // current scale instead would compound from visit to visit.
    originalScale = shopHolder->localScale();
    RescaleShop();
    desnaGranica = shopLevaIvica->position().x + offset;

    shopExists = false;
    for (const auto& header : {shopHeaderOn, shopHeaderOff, freeCoinsHeaderOff}) header->setActive(false);
    freeCoinsHeaderOn->setLocalPosition(freeCoinsHeaderOn->localPosition() * Vec3(0, 1, 1));

    // The untinted colours are recorded here, so later tints start from them and don't add up. The
    // list is static, hence the clearing of what an earlier scene left in it.
    likeCards.clear();
    for (Object* card : holderFreeCoinsCard->child(0).children()) {
        if (!contains(card->name(), "Like")) continue;
        LikeCard& like = likeCards.emplace_back(LikeCard{.card = card, .colours = {}});
        for (Renderer* renderer : card->getAllBelow<Renderer>()) like.colours.emplace_back(renderer, renderer->color);
    }
}

// Fits the overlay to the main camera: the holder 5 units in front of it, the frame's sides at the
// left and right of the view. It leaves the holder inactive, so a caller that wants it seen must
// go on to `reveal`. `desnaGranica` is the largest x a row may be dragged to, and is measured from
// the left side because that is where a row starts.
void ShopManager::RescaleShop() {
    const Camera& camera = Camera::main();
    const float scale = camera.size / authoredCameraSize;
    const Rect view = camera.view();
    shopHolder->setLocalScale(originalScale * scale);
    shopHolder->setPosition(
        {view.centre().x, shopHolder->position().y, camera.object().position().z + distanceFromCamera});
    shopLevaIvica->setX(view.min.x);
    shopDesnaIvica->setPosition({view.max.x, shopLevaIvica->position().y, shopLevaIvica->position().z});
    shopHolder->setActive(false);
    ownCamera().size = camera.size;
    desnaGranica = view.min.x + offset * scale;
}

void ShopManager::prepare(bool shopRow) {
    // The camera may have moved, zoomed or been replaced since the last fit.
    RescaleShop();
    shopHolder->setXY(Camera::main().view().centre());
    writeTexts(*shopHolder);
    // Read from the store, while `followPurse` compares with `currentMoney`; if the two differ,
    // the counter catches up once the overlay is visible.
    shownCoins = store().getInt(StoredKeys::coins);
    setNumber(coinCounter(), shownCoins);
    showLikedPages();
    // The headers of a row that is neither asked for nor marked as existing are left untouched.
    if (shopRow || shopExists) {
        shopHeaderOn->setActive(shopRow);
        shopHeaderOff->setActive(!shopRow);
    }
    if (!shopRow || freeCoinsExists) {
        freeCoinsHeaderOn->setActive(!shopRow);
        freeCoinsHeaderOff->setActive(shopRow);
    }
    showRow(shopRow);
}

void ShopManager::showRow(bool shopRow) {
    rowHolder(!shopRow).setActive(false);
    rowHolder(shopRow).setActive(true);
    // Puts the row back at its start, whatever it was dragged to before.
    rowHolder(shopRow).setX(desnaGranica);
}

void ShopManager::reveal(bool shopRow) {
    shopHolder->setActive(true);
    if (!shopRow && videoNotAvailable) ResetVideoNotAvailable();
}

// The way in while time runs: the holder is made active after 0.25 s, and only then is the arrival
// clip played on it. The `_Paused` preparations skip the wait and play no clip; `ShopCardPaused`
// and `FreeCoinsCardPaused` supply it.
Routine ShopManager::open(bool shopRow) {
    prepare(shopRow);
    co_await wait(openingSeconds);
    reveal(shopRow);
    rowHolder(shopRow).child(0).get<Animation>().play(arrival);
    checkLikes();
}

Routine ShopManager::OpenShopCard() { return open(true); }
Routine ShopManager::OpenFreeCoinsCard() { return open(false); }

void ShopManager::shopPreparation_Paused() {
    prepare(true);
    reveal(true);
    checkLikes();
}

void ShopManager::freeCoinsPreparation_Paused() {
    prepare(false);
    reveal(false);
    checkLikes();
}

// For a signed-out player `likesChecked` stays false, so `onUpdate` calls this again once there is
// a login.
void ShopManager::checkLikes() {
    // The like started last, if any, is the one the social manager looks at first.
    if (store().has("otisaoDaLajkuje")) {
        FacebookManager::stranica = store().getString("stranica");
        FacebookManager::IDstranice = store().getString("IDstranice");
    }
    // The page may have been liked on another computer, or before a log-out wiped this one.
    likesChecked = FacebookManager::isLoggedIn();
    if (Object* social = findObject("FacebookManager"); social && likesChecked) social->send("CheckLikes");
}

void ShopManager::ShopCardPaused() { start(arriveLater(holderShopCard)); }
void ShopManager::FreeCoinsCardPaused() { start(arriveLater(holderFreeCoinsCard)); }

Routine ShopManager::arriveLater(Ref<Object> holder) {
    co_await nextFrame();
    co_await PausedAnim(holder->child(0).get<Animation>(), arrival);
}

Routine ShopManager::PausedAnim(const Ref<Animation>& holder, std::string clip) {
    return AnimationExtensions::Play(*holder, std::move(clip), false);
}

// With time stopped a plain `play` would not advance, so the clip is then run as a routine
// instead.
void ShopManager::playOnChild(const Object& parent, const char* clip) {
    auto& animation = parent.child(0).get<Animation>();
    if (Time::scale() == 0)
        start(PausedAnim(animation, clip));
    else
        animation.play(clip);
}

void ShopManager::showVideoFace(bool available) {
    const Object& card = holderFreeCoinsCard->at(videoCard);
    card.at("HolderCard").setActive(available);
    card.at("HolderCard_NotAvailable").setActive(!available);
    // Remembered so that the next `reveal` of this row knows to call `ResetVideoNotAvailable`.
    videoNotAvailable = !available;
}

void ShopManager::showLikedPages() {
    for (const LikeCard& like : likeCards) {
        if (!like.card) continue;
        const std::string& name = like.card->name();
        // A card named "Card1_FC_LikeMarrowvale" gives the key "LikeMarrowvale". `find` succeeds,
        // as `onStart` lists only cards with "Like" in their name.
        const bool liked = store().has(name.substr(name.find("Like")));
        like.card->get<BoxCollider>().setEnabled(!liked);
        for (const auto& [renderer, colour] : like.colours)
            if (renderer) renderer->color = liked ? colour * likedColor : colour;
    }
}

std::string ShopManager::RaycastFunction(Vec2 screenPoint) const { return ownCamera().pickName(screenPoint); }

// The order within a frame matters: the dialog's camera is updated before it is asked whether the
// dialog has the input, and a press comes before the drag that needs its `tempObject` and
// `startX`. After a drag is released, `glide` runs each frame until the next press clears
// `released`.
void ShopManager::onUpdate() {
    if (!shopHolder->active()) {
        // A drag that the closing cut short is over: the next release, on another card or none, starts no glide.
        capture_.reset();
        released = moved = false;
        return;
    }
    // Input is captured only while the overlay is visible; the branch above lets it go.
    if (!capture_) capture_.emplace();
    keepDialogInFront();
    // The dialog has the player's input to itself.
    if (dialogCamera->active()) return;
    // A player who signs in here, say from a like card, may like a page already.
    if (!likesChecked && FacebookManager::isLoggedIn()) checkLikes();
    followPurse();
    const InputState& player = capture_->state();

    if (player.pointerDown) press(player.pointer);
    if (player.pointerHeld && tempObject) drag(player.pointer);
    if (released)
        glide();
    else if (player.pointerUp)
        release(player.pointer);
    if (player.keyUp(Key::Back)) close();
}

void ShopManager::keepDialogInFront() {
    const LocalSocialDialog* dialog = shopHolder->active() ? LocalSocialDialog::find() : nullptr;
    Object& lens = *dialogCamera;
    if (!dialog || !dialog->isOpen()) return lens.setActive(false);
    // The slice is set up once per opening of the dialog and not placed again while it stays open.
    if (lens.active()) return;
    // The dialog belongs to the screen below. A camera of our own shows the slice of that screen's camera in which
    // the dialog lies, and nothing else of that screen, over the overlay.
    const Object& popup = dialog->object();
    const auto cameras = Camera::all();
    // Searched from the back, so of several fitting cameras the last in the list is taken.
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [&](const Camera* camera) {
        return camera != &ownCamera() && camera->sees(popup) && camera->view().contains(Vec2(popup.position()));
    });
    if (found == cameras.rend()) return;
    const Camera& below = **found;
    Camera& slice = lens.get<Camera>();
    slice.size = below.size;
    slice.viewport = below.viewport;
    slice.layers = below.layers;
    // Starting 3 in front of the popup, a depth of 5 reaches 2 behind it, half a unit past its
    // rear.
    slice.far = popupDepth;
    // One above the overlay's camera, so that the dialog is drawn over the cards.
    slice.order = ownCamera().order + 1;
    lens.setPosition({below.object().position().x, below.object().position().y, popup.position().z - popupFront});
    lens.setActive(true);
}

void ShopManager::followPurse() {
    const int coins = StagesParser::currentMoney;
    if (coins == shownCoins) return;
    // What a dialog over the overlay has paid, such as a like.
    showLikedPages();
    // A running count is ended first, or two of them would write to the same counter.
    stop("CountCoins");
    if (Time::scale() == 0)
        setNumber(coinCounter(), coins);
    else
        start(StagesParser::moneyCounter(coins - shownCoins, coinCounter()), "CountCoins");
    // Updated at once, not when the count ends, so that the next frame doesn't start it again.
    // Going from 100 to 150 coins hands 50 to `moneyCounter`.
    shownCoins = coins;
}

void ShopManager::press(Vec2 pointer) {
    // A touch anywhere stops a gliding row.
    released = false;
    clickedItem = RaycastFunction(pointer);
    vremeKlika = Time::real();
    clickedPos = startX = pointer.x;
    // Null for buttons and empty space, which rules out a drag.
    tempObject = clickedItem.starts_with("Card") ? shopHolder->findBelow(clickedItem) : nullptr;
    if (!tempObject) return;
    const float cardWidth = tempObject->get<BoxCollider>().bounds().size().x;
    const auto cards = static_cast<float>(tempObject->up().childCount());
    // With the right side at x 8 and 4 cards, each 3 wide and set edge to edge, this is 8 - 1.5 -
    // 9 - 1.5 = -4. At that x the last card's centre is at 5 and its edge at 6.5, which leaves the
    // margin of 1.5.
    levaGranica = shopDesnaIvica->position().x - rightMargin - cardWidth * (cards - 1) - cardWidth / 2;
    // A row that fits the screen stays where it is.
    levaGranica = std::min(levaGranica, desnaGranica);
}

void ShopManager::drag(Vec2 pointer) {
    // Rows of up to 2 cards aren't dragged on screens narrower than 16:9, nor rows of up to 3 on
    // the others.
    const int cardsThatFit = Screen::aspect() < wideAspect ? 2 : 3;
    if (tempObject->up().childCount() <= cardsThatFit) return;
    // The movement since the last frame, not since the press, as `exchange` renews `startX`. At a
    // camera size of 5, 25 pixels move the row by 0.5.
    pomerajX = (pointer.x - std::exchange(startX, pointer.x)) * ownCamera().size / dragPixels;
    // Once set it holds until the release, even if the pointer comes to rest meanwhile.
    moved |= pomerajX != 0;
    // Two levels up from a card, past the list it lies in, is the row's holder.
    Object& row = tempObject->up(2);
    // `std::clamp` needs its bounds in order, which the `min` in `press` ensures.
    row.setX(std::clamp(row.position().x + pomerajX, levaGranica, desnaGranica));
}

// Carries the row on by the last drag's step, which shrinks by 8 percent a frame. On reaching a
// limit the step is replaced by a small one inward, and `bounce` turns false so that the row isn't
// pushed anew in each frame it still spends there.
void ShopManager::glide() {
    Object& row = tempObject->up(2);
    const float x = row.position().x;
    if (bounce && (x <= levaGranica - overshoot || x >= desnaGranica)) {
        pomerajX = x >= desnaGranica ? -bounceStep : bounceStep;
        bounce = false;
    }
    row.setX(x + pomerajX);
    pomerajX *= glideDecay;
}

void ShopManager::release(Vec2 pointer) {
    // Glide and tap are judged separately: a quick drag of 20 pixels on a card of a movable row
    // sets off both.
    if (std::exchange(moved, false)) released = bounce = true;
    const std::string name = RaycastFunction(pointer);
    if (name != clickedItem || Time::real() - vremeKlika >= tapSeconds || std::abs(pointer.x - clickedPos) >= tapPixels)
        return;
    // Mind the header names: "ShopHeaderOff1" is the inactive header of the shop row,
    // "ShopHeaderOff" that of the free coins.
    dispatchTap(name, {{"HolderBack", [&] { close(); }},
                       {"ShopHeaderOff1", [&] { switchRow(true); }},
                       {"ShopHeaderOff", [&] { switchRow(false); }},
                       {startingWith("Card"), [&] { tapCard(*tempObject); }, PlaySounds::Play_Button_OpenLevel}});
}

// Unlike `prepare`, this sets all four headers, whatever `shopExists` and `freeCoinsExists` say.
void ShopManager::switchRow(bool shopRow) {
    shopHeaderOn->setActive(shopRow);
    shopHeaderOff->setActive(!shopRow);
    freeCoinsHeaderOn->setActive(!shopRow);
    freeCoinsHeaderOff->setActive(shopRow);
    showRow(shopRow);
    playOnChild(rowHolder(shopRow), arrival);
}

void ShopManager::tapCard(const Object& card) {
    playOnChild(card, "ShopCardClick");
    const std::string& name = card.name();
    if (contains(name, "LikeMarrowvale"))
        likePage("Marrowvale");
    else if (contains(name, "LikeOrvantel"))
        likePage("Orvantel");
    else if (contains(name, "WatchVideo"))
        watchVideo();
    else if (contains(name, "Buy"))
        logDebug("Sta: " + name.substr(name.find('y') + 1));
}

void ShopManager::watchVideo() {
    const auto ads = adSdk::AdManager::Instance();
    if (!ads || !ads->isRewardAdReady(videoPlacement)) return VideoNotAvailable();
    // The coins are kept even if the overlay has closed by then; while it is up, its counter counts them.
    adSdk::AdManager::showVideoForCoins(videoPlacement, *this, {});
}

void ShopManager::close() {
    playSound(PlaySounds::Play_Button_OpenLevel);
    playOnChild(*buttonShopBack, "BackButtonClick");
    // Both variants run under one name, so `hide` can end either of them.
    start(Time::scale() == 0 ? CloseShopPaused() : CloseShop(), "CloseShop");
}

Routine ShopManager::CloseShop() {
    co_await wait(closingSeconds);
    hide();
}

Routine ShopManager::CloseShopPaused() {
    // A scaled wait would not end while time is stopped.
    co_await waitRealTime(closingSeconds);
    hide();
}

void ShopManager::hide() {
    // A second tap on the back button must not close the next visit.
    stop("CloseShop");
    stop("CountCoins");
    // Must come before `keepDialogInFront`, which then looks for no dialog and switches its camera
    // off.
    shopHolder->setActive(false);
    likesChecked = false;
    keepDialogInFront();
    shopHolder->setXY(parkingPlace);
    buttonShopBack->child(0).setLocalPosition(Vec3(0));
}
