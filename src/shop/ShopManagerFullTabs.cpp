// Opening and closing the shop, its tabs and the wardrobe's sub-tabs.

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "online/FacebookManager.h"
#include "progress/Progress.h"
#include "shop/ShopManager.h"
#include "shop/ShopManagerFull.h"
#include "ui/SceneIndex.h"
#include "ui/SwipeLists.h"

namespace {

struct TabParts {
    const char *button, *panel;
    void (ShopManagerFull::*listOn)();
    void (ShopManagerFull::*listOff)();
};

// Tabs count from 1, so tab 3 reads entry 2, "ButtonCustomize". The rows must keep the order of
// the tab numbers; at() throws for a number outside 1 to 4, which includes any Closed value beyond
// that range.
const TabParts& partsOf(int tab) {
    using Shop = ShopManagerFull;
    static const std::array<TabParts, 4> tabs{{
        {"ButtonFreeCoins", "1 Free Coins", &Shop::AktivirajFreeCoins, &Shop::DeaktivirajFreeCoins},
        {"ButtonShop", "2 Shop - BANANA", &Shop::AktivirajShopTab, &Shop::DeaktivirajShopTab},
        {"ButtonCustomize", "3 Customize", &Shop::AktivirajCustomization, &Shop::DeaktivirajCustomization},
        {"ButtonPowerUps", "4 Power-Ups", &Shop::AktivirajPowerUps, &Shop::DeaktivirajPowerUps},
    }};
    return tabs.at(tab - 1);
}

constexpr float tabPause = 0.75f, wardrobePause = 1.5f, wardrobeArrival = 0.4f, subTabPause = 0.15f;
/// The hero's turn is eased by a fraction that grows at this rate, up to this limit.
constexpr float turnRate = 0.5f, turnEnd = 0.3f;
constexpr float seatedYaw = 104, fittingScale = 2.15f;
const Color openSubTabColor{0, 1, 0, 1};

// The tab sprites are copied from two sample objects, "ShopTabSelected" and "ShopTab", which must
// therefore exist beside the buttons.
void showTab(const Object& shop, int tab, bool open) {
    const Object& buttons = shop.at("Shop Interface/Tabs");
    buttons.get<SpriteRenderer>(partsOf(tab).button).sprite =
        buttons.get<SpriteRenderer>(open ? "ShopTabSelected" : "ShopTab").sprite;
    shop.get<Animation>(partsOf(tab).panel).play(open ? "TabDolazak" : "TabOdlazak");
}

}  // namespace

// The arrival animation must be decided before PozoviTab, which sets otvorenShop. The wings take
// their shop shape even if PozoviTab then declines the tab.
void ShopManagerFull::open(Tab tab) {
    if (!otvorenShop) get<Animation>().play("MeniDolazak");
    refreshTexts();
    shapeWings(false);
    PozoviTab(tab);
}

// An accepted call closes the gate until the invoke reopens it, 0.75 later, or 1.5 for the
// wardrobe. The range is tested first, so an invalid number does not use up the gate. Choosing the
// tab already open still does, but refreshes the counts only.
void ShopManagerFull::PozoviTab(int tab) {
    if (tab < FreeCoinsTab || tab > PowerUpsTab || !std::exchange(mozeDaOtvoriSledeciTab, false)) return;
    invoke("MozeDaKliknePonovoNaTab", tab == CustomizeTab ? wardrobePause : tabPause);
    if (StagesParser::otvaraoShopNekad == 0) {
        StagesParser::otvaraoShopNekad = 1;
        Progress::storeTutorial();
    }
    otvorenShop = true;
    showCounts();
    if (tab == AktivanTab) return;
    // leaveTab works on AktivanTab and enterTab on its successor, so the assignment has to stand
    // between them.
    leaveTab();
    AktivanTab = tab;
    enterTab();
}

void ShopManagerFull::MozeDaKliknePonovoNaTab() { mozeDaOtvoriSledeciTab = true; }

void ShopManagerFull::leaveTab() {
    if (AktivanTab == Closed) return;
    (this->*partsOf(AktivanTab).listOff)();
    showTab(object(), AktivanTab, false);
    if (AktivanTab != CustomizeTab) return;
    // Either would bring the hero back after the wardrobe has gone.
    cancelInvoke("AktivirajCustomization");
    stop("CustomizationTab");
    placeHero(false);
}

void ShopManagerFull::enterTab() {
    showTab(object(), AktivanTab, true);
    if (AktivanTab == FreeCoinsTab) {
        markLikedPages();
        // A page may have been liked on another computer, or before a log-out wiped this one.
        if (const Ref<FacebookManager> social = FacebookManager::FacebookObject) social->CheckLikes();
    }
    // The other lists start at once. The wardrobe's waits 0.4 in the invoke below, and leaveTab
    // cancels that wait if the player moves on sooner.
    if (AktivanTab != CustomizeTab) return (this->*partsOf(AktivanTab).listOn)();

    // A selection that differs from the list's makes the list report it, and the shop try it on, however the
    // wardrobe was entered.
    ++openShelf().selected;
    showSubTab(openShelf());
    invoke("AktivirajCustomization", wardrobeArrival);
    model().get<Animator>().play("Povlacenje");
    MajmunKuzo->at("ButterflyHolder").setActive(false);
}

// A liked page's card loses its collider, so it no longer answers taps, and is coloured as liked.
// Pages without a stored key are left as they are.
void ShopManagerFull::markLikedPages() {
    for (const std::string page : {"Marrowvale", "Orvantel"}) {
        if (!store().has("Like" + page)) continue;
        const Object& card = at("1 Free Coins/Free Coins Tabovi/ShopFC" + page + "LikePage");
        card.get<BoxCollider>().setEnabled(false);
        card.get<SpriteRenderer>().color = card.get<SpriteRenderer>("Like " + page + " FC").color =
            ShopManager::likedColor;
    }
}

void ShopManagerFull::AktivirajFreeCoins() { ObjFreeCoins::setOn(true); }
void ShopManagerFull::DeaktivirajFreeCoins() { ObjFreeCoins::setOn(false); }
void ShopManagerFull::AktivirajPowerUps() { ObjPowerUps::setOn(true); }
void ShopManagerFull::DeaktivirajPowerUps() { ObjPowerUps::setOn(false); }

void ShopManagerFull::AktivirajShopTab() {
    logDebug("Aktiviraj Shop pozvan");
    ObjShop::setOn(true);
}

void ShopManagerFull::DeaktivirajShopTab() {
    logDebug("Deaktiviraj Shop pozvan");
    ObjShop::setOn(false);
}

// Setting all the gates, not just the open one, guarantees that a single wardrobe list runs, the
// one whose selection the shop reads.
void ShopManagerFull::AktivirajCustomization() {
    for (const Category category : Wardrobe::categories) shelf(category).setListOn(category == AktivanCustomizationTab);
    placeHero(true);
}

void ShopManagerFull::DeaktivirajCustomization() { openShelf().setListOn(false); }

bool ShopManagerFull::wardrobeListOn() {
    return ObjCustomizationHats::gate() || ObjCustomizationShirts::gate() || ObjCustomizationBackPacks::gate();
}

// The puff plays only on the step from off to on, so repeated calls while the hero stands on the
// podium just set the same place and scale again.
void ShopManagerFull::placeHero(bool onPodium) {
    if (onPodium && !heroOnPodium_) get<ParticleSystem>("3 Customize/Podium/Puff").play();
    heroOnPodium_ = onPodium;
    MajmunKuzo->setPosition(onPodium ? ShopCustomizationPozicija : MainScenaPozicija);
    MajmunKuzo->setLocalScale(onPodium ? Vec3(fittingScale) : homeScale_);
}

// Opening a shelf counts as having seen its new items, hence the lowered hasNew. The reset of
// evaluated makes the button follow the newly shown shelf even if its item was judged before.
void ShopManagerFull::showSubTab(const Shelf& open) {
    for (const Category category : Wardrobe::categories) {
        const Shelf items = shelf(category);
        const bool isOpen = category == open.category;
        ZidFooter->get<SpriteRenderer>(items.buttonName).color = isOpen ? openSubTabColor : KakiBoja;
        list(items).setActive(isOpen);
    }
    open.hasNew = false;
    open.evaluated = notEvaluated;
}

void ShopManagerFull::chooseSubTab(Category category) {
    if (AktivanTab != CustomizeTab) return;
    // Must precede the switch, since it turns off the list of the shelf still open. The selection
    // is then pushed off by one for the same reason as in enterTab.
    DeaktivirajCustomization();
    ++shelf(category).selected;
    PozoviCustomizationTab(category);
}

// Stopping the running routine first keeps two quick taps from turning the hero and switching
// lists at the same time.
void ShopManagerFull::PozoviCustomizationTab(int subTab) {
    stop("CustomizationTab");
    start(CustomizationTab(subTab), "CustomizationTab");
}

// AktivanCustomizationTab changes only after the pause, so openShelf means the old shelf before it
// and the new one after. Choosing the current sub-tab again skips the pause and the turn, and goes
// straight to activating the list.
Routine ShopManagerFull::CustomizationTab(int subTab) {
    const bool switching = subTab != AktivanCustomizationTab;
    if (switching) {
        const Shelf old = openShelf();
        ZidFooter->get<SpriteRenderer>(old.buttonName).color = KakiBoja;
        list(old).setActive(false);
        old.hasNew = false;
        co_await wait(subTabPause);
        AktivanCustomizationTab = subTab;
    }
    showSubTab(openShelf());

    const Quat target = fromEuler({0, openShelf().turn, 0});
    // The fraction grows by half the frame time, so it reaches 0.3 after about 0.6 of running
    // time. Each step starts from the rotation reached so far, which makes the turn close in on
    // the target without a final snap.
    for (float fraction = 0; switching && fraction < turnEnd; fraction += Time::delta() * turnRate) {
        model().setRotation(lerpClamped(model().rotation(), target, fraction));
        co_await nextFrame();
    }
    AktivirajCustomization();
}

// The list counts backwards from the card number. With 10 items, card 3 is item 2 and sets the
// value 7; a list whose maxValue is 9 then reports 9 - 7 = 2 to the shop. Numbers without a
// matching item are ignored, as is a shelf without a control.
void ShopManagerFull::scrollToCard(Category category, int number) {
    const Shelf items = shelf(category);
    if (items.control && items.has(number - 1)) items.control->currentValue = items.count - number;
}

void ShopManagerFull::SkloniShop() {
    // Closing twice is harmless: the second call finds the flag down and leaves everything alone.
    if (!std::exchange(otvorenShop, false)) return;
    if (Scenes::index() == SceneIndex::mainMenu) {
        model().get<Animator>().play("Idle Main Screen");
        MajmunKuzo->at("ButterflyHolder").setActive(true);
        shapeWings(true);
    }
    // The preview is cleared while the tab and its selection still stand, because evaluateAgain
    // reads both.
    OcistiPreview();
    leaveTab();
    model().setRotation(fromEuler({0, seatedYaw, 0}));

    Wardrobe::Indices stored = storedUnlocked();
    bool anyNew = false;
    for (const Category category : Wardrobe::categories) {
        const Shelf items = shelf(category);
        items.oldHighestUnlocked = stored[category];
        // storeUnlocked writes these highest numbers, so the loop must finish before it is called.
        // It is skipped while any shelf still has new items.
        items.highestUnlocked =
            items.hasNew ? Wardrobe::highestUnlocked(ProcenatOtkljucan, items.count) : stored[category];
        items.selected = noSelection;
        anyNew |= items.hasNew;
    }
    if (!anyNew) storeUnlocked();
    ProveriStanjeCelogShopa();

    get<Animation>().play("MeniOdlazak");
    // Only after leaveTab, which needs the old tab. With the old value kept, reopening the same
    // tab would make PozoviTab return before entering it.
    AktivanTab = Closed;
    // Otherwise a quick return would bring the shop in with no tab open.
    cancelInvoke("MozeDaKliknePonovoNaTab");
    MozeDaKliknePonovoNaTab();
}
