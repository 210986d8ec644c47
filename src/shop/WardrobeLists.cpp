/*
 * Connects the swipe lists to the shop through two function hooks, which answerWardrobeLists must
 * install before a list can report. Both write the shop's static selection for the open sub-tab,
 * and selectInShop also tries the item on when the selection has changed.
 */
#include "shop/WardrobeLists.h"

#include <utility>

#include "shop/ShopManagerFull.h"
#include "ui/SwipeList.h"

namespace {

int* selectedItem(int subTab) {
    switch (subTab) {
        case 1: return &ShopManagerFull::AktivanItemSesir;
        case 2: return &ShopManagerFull::AktivanItemMajica;
        case 3: return &ShopManagerFull::AktivanItemRanac;
        default: return nullptr;
    }
}

// Lists other than the open sub-tab's are ignored. The value runs opposite to the item index: a
// maximum of 9 and a value of 7 select item 2.
void selectInShop(const SwipeControl& control, int subTab) {
    if (ShopManagerFull::AktivanCustomizationTab != subTab) return;
    const int selection = control.maxValue - control.currentValue;
    if (std::exchange(*selectedItem(subTab), selection) != selection && ShopManagerFull::ShopObject)
        ShopManagerFull::ShopObject->PreviewItem();
}

void storeInShop(const SwipeControl& control) {
    if (int* selected = selectedItem(ShopManagerFull::AktivanCustomizationTab)) *selected = control.currentValue;
}

}  // namespace

void answerWardrobeLists() {
    SwipeList::selectInShop = selectInShop;
    SwipeList::storeInShop = storeInShop;
}
