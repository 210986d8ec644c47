#include <algorithm>

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "maps/KameraMovement.h"
#include "progress/Progress.h"
#include "shop/ShopManager.h"
#include "shop/ShopManagerFull.h"
#include "shop/ShopTaps.h"
#include "ui/PlaySounds.h"
#include "ui/SwipeLists.h"
#include "ui/TapTable.h"

namespace {

constexpr int shopVisited = 1, tutorialFinished = 3;

constexpr Vec3 pointerAtHouse{-33.2f, -95, -60}, pointerAtBuyButton{-20, -105.5f, -75};
constexpr Vec3 lightOnBuyButton{-1.6f, -2.39f, 0}, arrowAtBuyButton{0.5f, 0.4f, -0.8f}, arrowTurn{0, 0, -43};
constexpr float pointerDelay = 1.2f, arrowDelay = 0.5f;
/// The camera rises to this height, at which the pointer lies over the house.
constexpr float cameraAtHouse = -18.4f, nearEnough = 0.05f, risePerFrame = 0.055f;
constexpr const char* arrow = "RedArrowHolder/RedArrow";

ShopManagerFull& shop() { return *ShopManagerFull::ShopObject; }

/// The first item of a category that is on sale and not owned.
std::optional<int> giftFrom(Wardrobe::Category category) {
    using Shop = ShopManagerFull;
    const auto first = [](const std::string& owned, int lastUnlocked, const std::vector<Ref<Object>>& cards) {
        return firstItemNotOwned(owned, std::min(lastUnlocked, static_cast<int>(cards.size()) - 1));
    };
    if (category == Wardrobe::Hats)
        return first(StagesParser::svekupovineGlava, Shop::BrojOtkljucanihKapa, shop().HatsObjects);
    if (category == Wardrobe::Shirts)
        return first(StagesParser::svekupovineMajica, Shop::BrojOtkljucanihMajici, shop().ShirtsObjects);
    return first(StagesParser::svekupovineLedja, Shop::BrojOtkljucanihRanceva, shop().BackPacksObjects);
}

}  // namespace

bool KameraMovement::tapInShop(const std::string& name) {
    // Any other button would end the tutorial half way, with the list of hats still locked.
    if (makniPopup == ShopTutorial && name != (ShopManagerFull::otvorenShop ? "Buy Button" : "ShopKucica")) return true;

    const ShopTaps inside{.screen = *this,
                          .closed = [this] { leaveShop(); },
                          .buying = [this] { endShopTutorial(); },
                          .goingOnline = [] { makniPopup = Online; },
                          .coins = coinCounter()};
    const auto back = PlaySounds::Play_Button_GoBack;
    // clang-format off
    return inside.dispatch(name) || dispatchTap(name, {
        {"ShopKucica", [&] { tapShopHouse(); }},
        {"Bananas", [&] { openShop(ShopManagerFull::BananaTab); }},
        {"Coins", [&] { openShop(ShopManagerFull::FreeCoinsTab); }},
        {"FreeCoins", [&] { openShop(ShopManagerFull::FreeCoinsTab); }},
        {"HouseShop", [&] { start(visitCardShop(ShopManager::OpenShopCard())); }, back},
        {"HolderShipFreeCoins", [&] { start(visitCardShop(ShopManager::OpenFreeCoinsCard())); }, back},
    });
    // clang-format on
}

Routine KameraMovement::visitCardShop(Routine opening) {
    // A sign-in that a like card starts there is this map's: its button goes, and its counter counts the reward.
    FacebookManager::MestoPozivanjaLogina = FacebookManager::IslandMap;
    co_await opening;
    while (ShopManager::shopHolder->active()) co_await nextFrame();
    // A like or a sign-in there may have paid.
    showTotals();
}

void KameraMovement::openShop(int tab) {
    shop().open(static_cast<ShopManagerFull::Tab>(tab));
    playSound(PlaySounds::Play_Button_OpenLevel);
    if (makniPopup != ShopTutorial) makniPopup = Shop;
}

void KameraMovement::closeShop() {
    shop().SkloniShop();
    leaveShop();
}

void KameraMovement::leaveShop() {
    showTotals();
    makniPopup = None;
}

void KameraMovement::tapShopHouse() {
    if (makniPopup == ShopTutorial) {
        Progress::addCoins(shop().priceOf(Wardrobe::Hats, 0).value_or(0));
        // The gift comes once: whoever leaves the game half way through finds the shop as after any visit.
        StagesParser::otvaraoShopNekad = shopVisited;
        Progress::storeTutorial();
        TutorialShop->setActive(false);
        SwipeControlCustomizationHats::allowInput = false;
        invoke("prebaciStrelicuNaItem", pointerDelay);
    } else if (StagesParser::otvaraoShopNekad != shopVisited) {
        StagesParser::otvaraoShopNekad = shopVisited;
        Progress::storeTutorial();
    }
    openShop(ShopManagerFull::CustomizeTab);
}

Routine KameraMovement::runShopTutorial() {
    TutorialShop = TutorialShopPrefab.instantiate(nullptr, pointerAtHouse);
    co_await wait(pointerDelay);
    while (object().position().y <= cameraAtHouse - nearEnough) {
        object().setY(moveTowards(object().position().y, cameraAtHouse, risePerFrame));
        co_await nextFrame();
    }
    TutorialShop->child(0).get<Animation>().play();
    co_await wait(arrowDelay);
    const Object& pointer = TutorialShop->child(0);
    pointer.get<Renderer>(arrow).setEnabled(true);
    pointer.get<Animation>(arrow).play();
    pointer.get<BoxCollider>().setEnabled(false);
}

void KameraMovement::prebaciStrelicuNaItem() {
    TutorialShop->setPosition(pointerAtBuyButton);
    const Object& pointer = TutorialShop->child(0);
    pointer.at("SpotLightMalaKocka2").setLocalPosition(lightOnBuyButton);
    pointer.at("RedArrowHolder").setLocalPosition(arrowAtBuyButton);
    pointer.at("RedArrowHolder").setLocalRotation(fromEuler(arrowTurn));
    TutorialShop->setActive(true);
    pointer.get<Animation>().play();
    pointer.get<Animation>(arrow).play();
}

void KameraMovement::endShopTutorial() {
    if (makniPopup != ShopTutorial || ShopManagerFull::BuyButtonState == ShopManagerFull::Buy) return;
    cancelInvoke("prebaciStrelicuNaItem");
    TutorialShop->setActive(false);
    SwipeControlCustomizationHats::allowInput = true;
    StagesParser::otvaraoShopNekad = shopVisited;
    StagesParser::odgledaoTutorial = tutorialFinished;
    Progress::storeTutorial();
    makniPopup = Shop;
}

bool KameraMovement::IspitajItem() {
    for (const Wardrobe::Category category : Wardrobe::categories) {
        if (const std::optional<int> item = giftFrom(category)) {
            cetvrtiKovcegNagrada = category;
            indexNagradeZaCetvrtiKovceg = *item;
            return true;
        }
    }
    return false;
}

void KameraMovement::showItem(Object& slot) const {
    constexpr const char* kinds[] = {"hats", "shirts", "backpacks"};
    slot.get<Renderer>().setEnabled(false);
    Prefab{
        "shop/ItemIcon",
        {{"kind", kinds[cetvrtiKovcegNagrada - Wardrobe::Hats]}, {"item", std::to_string(indexNagradeZaCetvrtiKovceg)}}}
        .instantiate(&slot.at("Item"));
}

void KameraMovement::DajMuItem() {
    shop().giveItem(cetvrtiKovcegNagrada, std::exchange(indexNagradeZaCetvrtiKovceg, Wardrobe::none));
}
