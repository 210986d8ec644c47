/*
 * Turns the name of a tapped object into an action on the current shop, through one table that
 * pairs names with handlers and mostly with a click sound. The handlers combine shop calls with
 * the ads, the connection check and the screen's optional hooks. A rewarded video answers later
 * through a callback, which pays the coins and then runs the visible counters if the screen still
 * exists.
 */
#include "shop/ShopTaps.h"

#include "engine/Engine.h"
#include "engine/text/TextMesh.h"
#include "online/ads/AdManager.h"
#include "progress/Progress.h"
#include "shop/ShopManagerFull.h"
#include "ui/CheckInternetConnection.h"
#include "ui/PlaySounds.h"
#include "ui/TapTable.h"

namespace {

void tell(const std::function<void()>& hook) {
    if (hook) hook();
}

/// The 12 of "Hats 12"; 0 when there is none.
int cardNumber(std::string_view name) { return parseInt(name.substr(name.rfind(' ') + 1)).value_or(0); }

}  // namespace

// Without a shop the name is reported as not handled, so the caller can try it elsewhere.
bool ShopTaps::dispatch(std::string_view name) const {
    using Shop = ShopManagerFull;
    if (!Shop::ShopObject) return false;
    Shop& shop = *Shop::ShopObject;
    const auto ads = adSdk::AdManager::Instance();

    const auto openTab = [&](Shop::Tab tab, std::optional<SubScenePortal> interstitial = {}) {
        // The buttons can still be hit while the shop slides away.
        if (!Shop::otvorenShop) return;
        // The ad is requested before the tab, and independently of whether PozoviTab accepts it.
        if (interstitial && ads) ads->requestShowInterAd(*interstitial);
        shop.PozoviTab(tab);
    };
    const auto watchVideo = [&](SubScenePortal placement) {
        tell(goingOnline);
        if (!ads) return;
        // The callback may run after this ShopTaps has gone, so it owns a small copy instead of
        // capturing this. The copy carries just the fields payVideoReward reads; a hook that it
        // should call later must be added here as well. An unwatched video pays nothing.
        ads->requestShowRewardAd(placement,
                                 [taps = ShopTaps{.screen = screen, .coins = coins, .paid = paid}](bool watched) {
                                     if (watched) taps.payVideoReward();
                                 });
    };
    const auto likePage = [&] {
        tell(goingOnline);
        // Pages are liked in the card shop of an island map; this shop only says so.
        whenOnline(*screen, [] { CheckInternetConnection::Instance()->PagesNotice_OpenPopup(); });
    };
    const auto close = [&] {
        shop.SkloniShop();
        tell(closed);
    };
    // PreviewState is down for owned items, which are equipped with the buy button instead.
    // PreviewItem itself turns locked ones away.
    const auto preview = [&] {
        if (Shop::PreviewState) shop.PreviewItem();
    };
    const auto buy = [&] {
        tell(buying);
        shop.KupiItem();
    };

    // Card names end in a number counted from 1, so "Hats 12" scrolls to item 11. A name without a
    // number yields 0, which scrollToCard ignores unless the shelf has an item -1.
    const auto click = PlaySounds::Play_Button_OpenLevel;
    // clang-format off
    return dispatchTap(name, {
        {"ButtonFreeCoins", [&] { openTab(Shop::FreeCoinsTab); }, click},
        {"ButtonShop", [&] { openTab(Shop::BananaTab, SubScenePortal::ShopClickInter); }, click},
        {"ButtonCustomize", [&] { openTab(Shop::CustomizeTab, SubScenePortal::CustomizeClickInter); }, click},
        {"ButtonPowerUps", [&] { openTab(Shop::PowerUpsTab, SubScenePortal::Power_UpsClickInter); }, click},
        {"ButtonBackShop", close, click},
        {"1HatsShopTab", [&] { shop.chooseSubTab(Wardrobe::Hats); }, click},
        {"2TShirtsShopTab", [&] { shop.chooseSubTab(Wardrobe::Shirts); }, click},
        {"3BackPackShopTab", [&] { shop.chooseSubTab(Wardrobe::Backpacks); }, click},
        {startingWith("Hats"), [&] { shop.scrollToCard(Wardrobe::Hats, cardNumber(name)); }, click},
        {startingWith("Shirts"), [&] { shop.scrollToCard(Wardrobe::Shirts, cardNumber(name)); }, click},
        {startingWith("BackPacks"), [&] { shop.scrollToCard(Wardrobe::Backpacks, cardNumber(name)); }, click},
        {"ClearAll", [&] { shop.OcistiMajmuna(); }, click},
        {"Preview Button", preview, click},
        {"Buy Button", buy, click},
        {"Shop Banana", [&] { shop.KupiBananu(); }, click},
        {"Shop POWERUP Double Coins", [&] { shop.KupiDoubleCoins(); }, click},
        {"Shop POWERUP Magnet", [&] { shop.KupiMagnet(); }, click},
        {"Shop POWERUP Shield", [&] { shop.KupiShield(); }, click},
        {"ShopFCMarrowvaleLikePage", likePage},
        {"ShopFCOrvantelLikePage", likePage},
        {"ShopFCWatchVideo", [&] { watchVideo(SubScenePortal::ShopFreeMoneyReward); }},
        {"FCWatchVideo", [&] { watchVideo(SubScenePortal::FreeMoneyReward); }},
    });
    // clang-format on
}

void ShopTaps::payVideoReward() const {
    const int reward = StagesParser::watchVideoReward;
    // The coins are credited before the screen is checked, so the reward survives a change of
    // screen. The counters below only display it.
    Progress::addCoins(reward);
    // The video may have outlasted its screen.
    if (!screen) return;
    if (const auto shop = ShopManagerFull::ShopObject)
        screen->start(StagesParser::moneyCounter(reward, shop->coinText()));
    if (coins) screen->start(StagesParser::moneyCounter(reward, coins));
    if (paid) paid(reward);
}
