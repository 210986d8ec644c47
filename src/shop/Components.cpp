/*
 * Registers the shop's component types by name and gives the social code the hooks through which
 * it reaches the shop and the player's progress.
 */
#include "shop/Components.h"

#include "engine/scene/Type.h"
#include "online/FacebookManager.h"
#include "progress/StagesParser.h"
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

    // The hooks look up their objects when called, not here, so they work with whichever shop
    // exists at that moment.
    SocialScreens& social = FacebookManager::screens;
    social.mergeCloudCopy = [] { StagesParser::Instance()->CompareScores(); };
    social.wipeProgress = [] { StagesParser::Instance()->ObrisiProgresNaLogOut(); };
    social.likedPages = [] {
        ShopManager::showLikedPages();
        if (const Ref<ShopManagerFull> shop = ShopManagerFull::ShopObject) shop->markLikedPages();
    };
    social.cardShop = []() -> Object* {
        const Ref<ShopManagerFull> shop = ShopManagerFull::ShopObject;
        // Without a shop the result is null, which the caller has to allow for.
        return shop ? &shop->object() : nullptr;
    };
}
