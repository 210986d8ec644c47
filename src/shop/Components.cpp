#include "shop/Components.h"

#include "engine/scene/Type.h"
#include "shop/ShopManager.h"
#include "shop/ShopManagerFull.h"
#include "shop/WardrobeLists.h"
#include "shop/legacy/ItemIndent.h"
#include "shop/legacy/VerticalScroll.h"

void addShopTypes(TypeTable& types) {
    types.add<ShopManagerFull>("ShopManagerFull");
    types.add<ShopManager>("ShopManager");

    types.add<VerticalScroll>("VerticalScroll");
    types.add<ItemIndent>("ItemIndent");
    answerWardrobeLists();
}
