// Reading the catalogue, and what the cards show of it.

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/text/TextMesh.h"
#include "progress/Catalogue.h"
#include "progress/StagesParser.h"
#include "shop/ShopManagerFull.h"
#include "shop/ShopPaths.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"

namespace {

constexpr int powerUpCount = 3;
constexpr const char* noDiscount = "0";

void showBadge(Object& badge, bool shown, const std::string& text, const std::string& shadow) {
    badge.setActive(shown);
    if (!shown) return;
    setLabel(badge.at("Text/Number"), text);
    setLabel(badge.at("Text/Number/Number Shadow"), shadow);
}

// The text is set even when the price is empty; refreshCard hides the field around it in that
// case.
void showPrice(const Object& card, const std::string& price, bool discounted) {
    auto& text = card.get<TextMesh>(ShopPaths::priceText);
    setLabel(text, price, Fit::Off);
    text.color = discounted ? ShopManagerFull::PopustBoja : Color();
}

}  // namespace

// Everything is blanked before the length check, so a catalogue of the wrong length leaves no old
// prices behind, and the wardrobe items not yet owned become Locked. Unlocking does not depend on
// the catalogue and happens either way. The expected order is the wardrobe categories, three
// power-ups, then the banana.
Routine ShopManagerFull::ParsirajImenaItemaIzRadnje() {
    co_await nextFrame();
    const std::vector<CatalogueEntry> catalogue = loadCatalogue(LanguageManager::chosenLanguage);
    for (const Category category : Wardrobe::categories) readWardrobe(shelf(category), {});
    CoinsPowerUps.clear();
    cenaBanana.clear();
    unlockItems();
    // The button may have been judged with the former prices, so the next evaluate must not skip
    // the same item.
    openShelf().evaluated = notEvaluated;
    if (std::ssize(catalogue) != BrojItemaShop + powerUpCount + 1) co_return;

    refreshTexts();
    std::span<const CatalogueEntry> rest = catalogue;
    // Each shelf cuts its own count from the front. The counts must add up to BrojItemaShop: then
    // four entries remain, the first three being power-ups and the last the banana. A larger sum
    // would cut past the end of the span.
    for (const Category category : Wardrobe::categories) {
        const Shelf items = shelf(category);
        readWardrobe(items, rest.first(items.count));
        rest = rest.subspan(items.count);
    }
    takePrices(rest);
    readPowerUps(rest.first(powerUpCount));
    readBanana(rest.back());
    ProveriStanjeCelogShopa();
}

// The three lists get shelf.count blanks first, so an empty span simply clears the shelf and a
// skipped entry stays blank. There must be no more entries than shelf.count, since they are
// written by index.
void ShopManagerFull::readWardrobe(const Shelf& shelf, std::span<const CatalogueEntry> entries) {
    for (auto* list : {&shelf.names, &shelf.prices, &shelf.discounts}) list->assign(shelf.count, "");
    for (size_t item = 0; item < entries.size(); ++item) {
        // A stray entry leaves a gap, so that the later items keep their own prices.
        if (entries[item].kategorija != shelf.word) continue;
        shelf.names[item] = entries[item].name;
        shelf.prices[item] = entries[item].priceToPay();
        shelf.discounts[item] = entries[item].popust;
    }
}

// Position is identity here: entry, price slot and card share one index, which must also agree
// with the PowerUp values used when buying. Entry 1 fills slot 1, the one KupiMagnet charges. A
// stray entry keeps its slot blank and its card untouched.
void ShopManagerFull::readPowerUps(std::span<const CatalogueEntry> entries) {
    CoinsPowerUps.assign(powerUpCount, "");
    for (size_t i = 0; i < entries.size(); ++i) {
        const CatalogueEntry& entry = entries[i];
        if (entry.kategorija != "PowerUps") continue;
        const Object& card = *PowerUpsObjects.at(i);
        const bool discounted = entry.popust != noDiscount;
        CoinsPowerUps[i] = entry.priceToPay();
        showPrice(card, CoinsPowerUps[i], discounted);
        showBadge(card.at("Popust"), discounted, "-" + entry.popust + "%", entry.popust + "%");
        setLabel(card.at("Text/ime"), entry.name);
    }
}

// Both tests precede the assignment of cenaBanana, so an entry of another category or with an
// unreadable price leaves it empty and KupiBananu refuses. A discount that is no number counts as
// 0.
void ShopManagerFull::readBanana(const CatalogueEntry& entry) {
    const auto price = parseFloat(entry.priceToPay());
    if (entry.kategorija != "Banana" || !price) return;
    const bool discounted = parseInt(entry.popust).value_or(0) > 0;
    cenaBanana = entry.priceToPay();
    showPrice(*ShopBanana, std::to_string(StagesParser::bananaCost), discounted);
    showBadge(ShopBanana->at("Popust"), discounted, entry.popust + "%", entry.popust + "%");
    setLabel(ShopBanana->at("Text/Banana"), entry.name);
}

// An index outside the list, such as any index before the lists are filled, gives no price instead
// of a bad access. stateOf turns that into Locked, and pay refuses it.
std::optional<int> ShopManagerFull::priceOf(Category category, int item) {
    const Shelf items = shelf(category);
    return item >= 0 && item < std::ssize(items.prices) ? wholePrice(items.prices[item]) : std::nullopt;
}

Wardrobe::Indices ShopManagerFull::storedUnlocked() const {
    return Wardrobe::Indices::parse(store().getString(Wardrobe::unlockedKey), 0);
}

void ShopManagerFull::storeUnlocked() {
    store().setString(Wardrobe::unlockedKey,
                      Wardrobe::Indices{{BrojOtkljucanihKapa, BrojOtkljucanihMajici, BrojOtkljucanihRanceva}}.text());
    store().save();
}

// The stored numbers must be read before storeUnlocked overwrites them, as they become the old
// marks kept beside the new ones. The highest number is an index and is itself unlocked: with 6
// items and a highest of 4, items 0 to 4 are open and 5 is closed.
void ShopManagerFull::unlockItems() {
    ProcenatOtkljucan = Wardrobe::unlockedShare(StagesParser::unlockedWorlds);
    Wardrobe::Indices stored = storedUnlocked();
    for (const Category category : Wardrobe::categories) {
        const Shelf items = shelf(category);
        items.oldHighestUnlocked = stored[category];
        items.highestUnlocked = Wardrobe::highestUnlocked(ProcenatOtkljucan, items.count);
        items.unlocked.clear();
        for (int item = 0; item < items.count; ++item) items.unlocked.push_back(item <= items.highestUnlocked);
    }
    storeUnlocked();
}

void ShopManagerFull::PobrisiSveOtkljucanoIzShopa() {
    for (const Category category : Wardrobe::categories) shelf(category).unlocked.clear();
}

// Does nothing until the price list is filled. Price, discount and new badge all require an item
// that is unlocked, not owned and priced. The price test matters for blank entries: their empty
// discount differs from "0" and would otherwise pass as a discount.
void ShopManagerFull::refreshCard(const Shelf& shelf, int item) {
    if (item >= std::ssize(shelf.prices)) return;
    const Object& card = *shelf.cards.at(item);
    const std::string &price = shelf.prices[item], &discount = shelf.discounts[item];
    const bool onSale = shelf.isUnlocked(item) && !shelf.owns(item) && !price.empty();
    const bool discounted = onSale && discount != noDiscount;

    card.at("Zakkljucano").setActive(!shelf.isUnlocked(item));
    card.at(ShopPaths::priceField).setActive(onSale);
    showPrice(card, price, discounted);

    Object& oldPrice = card.at("Polje za unos COINA U shopu - Shop_NoDiscount");
    oldPrice.setActive(discounted);
    if (discounted) setLabel(oldPrice.at("Coins Number"), undiscountedPrice(price, discount), Fit::Off);

    // The new badge takes precedence over the discount badge, though the old price still shows
    // beside a discounted one. hasNew is only raised here; the sub-tab code lowers it once the
    // shelf has been opened or left.
    if (onSale && shelf.isNew(item)) {
        shelf.hasNew = true;
        showBadge(card.at("Bedz - Popust"), true, LanguageManager::New, LanguageManager::New);
    } else {
        showBadge(card.at("Bedz - Popust"), discounted, "-" + discount + "%", discount + "%");
    }
    setLabel(card.at("Text/ime"), shelf.names[item]);
}

// The marks come last because they read hasNew, which refreshing the cards may have just raised.
void ShopManagerFull::ProveriStanjeCelogShopa() {
    for (const Category category : Wardrobe::categories) {
        const Shelf items = shelf(category);
        for (int item = 0; item < items.count; ++item) refreshCard(items, item);
    }
    showNewMarks();
}

void ShopManagerFull::showNewMarks() {
    bool any = false;
    for (const Category category : Wardrobe::categories) {
        const Shelf items = shelf(category);
        ZidFooter->at(items.buttonName).at(ShopPaths::newMark).setActive(items.hasNew);
        any |= items.hasNew;
    }
    at("Shop Interface/Tabs/ButtonCustomize").at(ShopPaths::newMark).setActive(any);
    // Custumization may be null or carry no mark; the shop's own marks are set regardless.
    if (Object* mark = Custumization ? Custumization->find(ShopPaths::newMark) : nullptr) {
        mark->setActive(any);
        if (any) mark->get<Animation>().play("Button Customization Idle");
    }
}
