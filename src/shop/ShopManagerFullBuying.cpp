// The buy button, and every purchase.

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "progress/Catalogue.h"
#include "progress/Progress.h"
#include "shop/ShopManagerFull.h"
#include "shop/ShopPaths.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"

namespace {

const Color disabledColor{0.41176f, 0.41176f, 0.41176f, 1};

enum PowerUp { DoubleCoins, Magnet, Shield };

}  // namespace

// Ownership is tested first, so an owned item can be worn or taken off whatever its price or lock.
// Without a readable price the item counts as Locked, which also keeps the dereference below
// valid. Having exactly the price is enough: 500 coins against 500 gives Buy, 499 gives
// NotEnoughCoins.
ShopManagerFull::ButtonState ShopManagerFull::stateOf(const Shelf& shelf, int item) {
    if (shelf.owns(item)) return item == shelf.worn ? Unequip : Equip;
    const auto price = priceOf(shelf.category, item);
    if (!price || !shelf.isUnlocked(item)) return Locked;
    return StagesParser::currentMoney < *price ? NotEnoughCoins : Buy;
}

// The shelf remembers the item judged last, and the same item again returns at once. After a
// change of coins, ownership or outfit, go through evaluateAgain, which forgets that memory first;
// otherwise the button keeps its old label and colour.
void ShopManagerFull::evaluate(Category category, int item) {
    const Shelf items = shelf(category);
    if (std::exchange(items.evaluated, item) == item || !items.has(item)) return;
    const ButtonState state = stateOf(items, item);
    BuyButtonState = state;
    PreviewState = !items.owns(item);
    setLabel(*ButtonShop, state == Unequip ? LanguageManager::Unequip
                          : state == Equip ? LanguageManager::Equip
                                           : LanguageManager::Buy);
    ButtonShopSprite->get<SpriteRenderer>().color =
        state == NotEnoughCoins || state == Locked ? disabledColor : Color();
}

void ShopManagerFull::ProveraTrenutnogItema(int item) { evaluate(openShelf().category, item); }

void ShopManagerFull::evaluateAgain() {
    const Shelf items = openShelf();
    items.evaluated = notEvaluated;
    evaluate(items.category, items.selected);
}

// A missing price fails silently, while too few coins also play the animation on the coin counter.
// Callers hand over the goods only on true.
bool ShopManagerFull::pay(std::optional<int> price) {
    if (!price) return false;
    if (!Progress::payCoins(*price)) {
        CoinsNumber->get<Animation>().play("Not Enough Coins");
        return false;
    }
    Progress::markChanged();
    return true;
}

void ShopManagerFull::KupiItem() {
    const Shelf items = openShelf();
    const int item = items.selected;
    // While no list runs, the selection is not the item under the cursor.
    if (!wardrobeListOn() || !items.has(item)) return;

    switch (const ButtonState state = stateOf(items, item)) {
        case Buy:
        // NotEnoughCoins takes the same path as Buy, because pay is what plays the refusal;
        // nothing is owned when it returns false.
        case NotEnoughCoins: {
            const Progress::OneSave paidAndOwned;
            if (!pay(priceOf(items.category, item))) break;
            own(items, item);
            showCounts();
            get<ParticleSystem>("3 Customize/Podium/Confetti").play();
            break;
        }
        case Equip:
        case Unequip:
            wear(items, state == Equip ? item : Wardrobe::none);
            storeOutfit();
            break;
        case Locked: break;
    }
    evaluateAgain();
}

void ShopManagerFull::showPurchase(std::string_view counter) {
    showCounts();
    get<Animation>(counter).play("BoughtPowerUp");
}

// The index test comes first: CoinsPowerUps is empty until the catalogue has been read, and the
// short circuit then prevents both the lookup and the payment.
void ShopManagerFull::buyPowerUp(int index) {
    const Progress::OneSave paidAndOwned;
    if (index >= std::ssize(CoinsPowerUps) || !pay(wholePrice(CoinsPowerUps[index]))) return;
    Progress::addPowerUps(index == DoubleCoins, index == Magnet, index == Shield);
    showPurchase(ShopPaths::powerUpCounters.at(index));
}

void ShopManagerFull::KupiDoubleCoins() { buyPowerUp(DoubleCoins); }
void ShopManagerFull::KupiMagnet() { buyPowerUp(Magnet); }
void ShopManagerFull::KupiShield() { buyPowerUp(Shield); }

// A filled cenaBanana only permits the sale. The amount taken is bananaCost, the number that
// readBanana puts on the card.
void ShopManagerFull::KupiBananu() {
    const Progress::OneSave paidAndOwned;
    // Without a sound catalogue the card shows no price, so none is taken.
    if (cenaBanana.empty() || !pay(StagesParser::bananaCost)) return;
    Progress::addBananas(1);
    showPurchase(ShopPaths::bananaCounter);
}
