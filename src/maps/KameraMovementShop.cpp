#include "engine/Engine.h"
#include "maps/KameraMovement.h"

bool KameraMovement::tapInShop(const std::string&) { return false; }
void KameraMovement::closeShop() {}
Routine KameraMovement::runShopTutorial() {
    makniPopup = None;
    co_return;
}
void KameraMovement::prebaciStrelicuNaItem() {}
bool KameraMovement::IspitajItem() { return false; }
void KameraMovement::showItem(Object&) const {}
void KameraMovement::DajMuItem() {}
void KameraMovement::showShopPowerUps() {}
