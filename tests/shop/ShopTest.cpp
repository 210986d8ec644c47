/*
 * Tests the full shop: what it makes of stored keys and of its catalogue, what it marks, locks and
 * sells, and how its tabs open and close. Most tests call enter with store contents that are
 * written before boot, then open a tab and tap or call the shop directly. Results are read from
 * three places that have to agree: the static fields, the store and the objects on screen. The
 * last test feeds in random input and checks that coins and belongings keep the same total value.
 */
#include "shop/ShopTest.h"

#include <set>

#include "engine/render/MeshRenderer.h"
#include "engine/text/TextMesh.h"
#include "progress/Progress.h"
#include "ui/LanguageCodes.h"
#include "ui/LanguageManager.h"

namespace {

using Wardrobe::Backpacks, Wardrobe::Hats;

// Goes after a card's name to reach its price. Cards count from 1 and items from 0, so "Hats 3" is
// the card of hat 2.
const std::string price = "/Polje za unos COINA U shopu - Shop";

// Looks at the object's own flag, so a card can count as shown while the tab that holds it is
// closed. The path must name an object below the shop.
bool shown(std::string_view path) { return ShopManagerFull::ShopObject->object().findBelow(path)->activeSelf(); }
std::string text(std::string_view path) {
    return ShopManagerFull::ShopObject->object().findBelow(path)->get<TextMesh>().text();
}

// The chosen language also selects the catalogue, which lets tests name special ones such as
// "_odd". The three frames give the reading time to finish before anything is checked.
void readCatalogue(Driver& driver, const char* language) {
    LanguageManager::chosenLanguage = language;
    ShopManagerFull::ShopObject->RefresujImenaItema();
    driver.step(3);
}

TEST(WardrobeTest, UnlockingFollowsTheHighestOpenWorld) {
    // Each row holds the highest unlocked index among 15, 8 and 6 items, with the worlds up to
    // that row open. The fifth world already reaches the last indices, 14, 7 and 5, so the sixth
    // adds nothing.
    const std::vector<std::array<int, 3>> expected{{8, 3, 2},  {9, 4, 3},  {11, 5, 3},
                                                   {12, 6, 4}, {14, 7, 5}, {14, 7, 5}};
    std::array<bool, 6> open{};
    for (size_t world = 0; world < open.size(); ++world) {
        open[world] = true;
        const auto highest = [&](int count) { return Wardrobe::highestUnlocked(Wardrobe::unlockedShare(open), count); };
        EXPECT_EQ((std::array{highest(15), highest(8), highest(6)}), expected[world]) << world;
    }
}

TEST_F(ShopTest, DamagedKeysCountAsNothingOwnedOrWorn) {
    // Hat 15 is one past the last index, 14, and -7 is below zero, so both become -1 while shirt 2
    // stays.
    enter("set text AktivniItemi 15#2#-7\nset text UserSveKupovineHats 1#x#1#1\nset text OtkljucaniItemi junk");
    // The x counts as not owned, and so does the last 1, which has no # after it.
    EXPECT_EQ(Shop::SveStvariZaOblacenjeHats, (std::vector{1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(shown("Hats 3/Stikla"));
    EXPECT_FALSE(shown("Hats 4/Stikla"));
    EXPECT_EQ((std::array{StagesParser::glava, StagesParser::majica, StagesParser::ledja}), (std::array{-1, 2, -1}));
    EXPECT_EQ(driver.object("custom_Majica").get<MeshRenderer>().texture.name(), "Majice/Bg2");
    // Unreadable text is replaced by what a player with just the first world open has unlocked.
    EXPECT_EQ(store().getString("OtkljucaniItemi"), "8#3#2");
}

TEST_F(ShopTest, AWornHelmetHidesEarsAndHairFromTheStart) {
    enter("set text AktivniItemi 10#-1#-1");
    script("expect active Head/10/Item yes\nexpect active Usi no\nexpect active Kosa no");
    EXPECT_FALSE(StagesParser::imaUsi);

    // The wardrobe opens on hat 0 and puts it on the hero, so the ears come back on screen while
    // hat 10 remains the outfit.
    open(Shop::CustomizeTab);
    script("expect active Head/0/Item yes\nexpect active Head/10/Item no\nexpect active Usi yes");
    EXPECT_FALSE(StagesParser::imaUsi) << "trying on changes no outfit";

    // Leaving without buying must undo the trying on, ears included.
    script("tap ButtonBackShop\nexpect active Head/0/Item no\nexpect active Head/10/Item yes\nexpect active Usi no");
}

TEST_F(ShopTest, NewItemsAreMarkedUntilSeenAndThenShowTheirDiscount) {
    enter();
    // The menu's shop has had the first read already.
    store().erase("OtkljucaniItemi");
    // With the key erased, this reading counts as the first, and the items already unlocked are
    // marked as new.
    readCatalogue(driver, "_en");
    EXPECT_FALSE(shown("Hats 1/Bedz - Popust"));
    EXPECT_EQ(text("Hats 3/Bedz - Popust/Text/Number"), "New");
    // Card 10 is hat 9, one past the highest unlocked hat, 8, so it shows a lock in place of a
    // price.
    EXPECT_TRUE(shown("Hats 10/Zakkljucano"));
    EXPECT_FALSE(shown("Hats 10" + price));

    open(Shop::CustomizeTab);
    script("tap ButtonBackShop");
    EXPECT_FALSE(shown("Hats 2/Bedz - Popust"));
    // 25% off 800 is 200, which leaves the 600 expected below; the full price stays on a field of
    // its own.
    EXPECT_EQ(text("Hats 3/Bedz - Popust/Text/Number"), "-25%");
    EXPECT_EQ(text("Hats 3" + price + "/Coins Number"), "600");
    EXPECT_EQ(text("Hats 3" + price + "_NoDiscount/Coins Number"), "800");
    // Only the hats were on view before the shop closed, so their mark goes and the shirts keep
    // theirs.
    EXPECT_FALSE(shown("1HatsShopTab/Znak Uzvika telo"));
    EXPECT_TRUE(shown("2TShirtsShopTab/Znak Uzvika telo"));
}

TEST_F(ShopTest, OddCatalogueEntriesHaveNoPriceAndShiftNoOthers) {
    enter("set int TotalMoney 5000");
    readCatalogue(driver, "_odd");
    // The empty entries keep their places. If a bad entry were dropped instead, the 200 of hat 1
    // would move to hat 0.
    const std::vector<std::optional<int>> expected{{}, 200, {}, {}, 700, {}, 100};
    for (int hat = 0; hat < std::ssize(expected); ++hat) EXPECT_EQ(shop().priceOf(Hats, hat), expected[hat]) << hat;
    EXPECT_EQ(StagesParser::cost_doublecoins, 150);
    EXPECT_EQ(StagesParser::bananaCost, 1800);

    shop().KupiMagnet();
    shop().KupiShield();
    // With 5000 coins in hand, a charge for either power-up would show here.
    EXPECT_EQ(StagesParser::currentMoney, 5000);
}

TEST_F(ShopTest, NothingIsSoldWithoutASoundCatalogue) {
    enter("set int TotalMoney 5000");
    // Noted before any attempt to buy, so that goods handed out without payment show up as well as
    // coins taken.
    const std::string powerUps = store().getString("PowerUps");
    const int bananas = StagesParser::currentBananas;
    open(Shop::CustomizeTab);
    for (const char* language : {"_missing", "_short"}) {
        readCatalogue(driver, language);
        EXPECT_EQ(Shop::BuyButtonState, Shop::Locked);
        script("tap \"Buy Button\"");
        // These calls go past the button, so each method has to refuse by itself when there is no
        // price.
        shop().KupiDoubleCoins();
        shop().KupiBananu();
        EXPECT_EQ(StagesParser::currentMoney, 5000) << language;
        EXPECT_EQ(StagesParser::currentBananas, bananas);
        EXPECT_EQ(Shop::SveStvariZaOblacenjeHats[0], 0);
        EXPECT_EQ(store().getString("PowerUps"), powerUps);
    }
}

TEST_F(ShopTest, ThePurchaseGoesByTheItemNotByTheButton) {
    enter("set int TotalMoney 90000\nset text UserSveKupovineHats 1#");
    open(Shop::CustomizeTab);
    // Lies past 8, the highest hat unlocked with one world open. The other values tried are one
    // past the end, far past it, and no item.
    constexpr int lockedHat = 12;
    for (const int hat : {lockedHat, 15, 998, -1}) {
        for (const int staleState : {Shop::Buy, Shop::Equip}) {
            // Forces the button to claim that the item can be bought or worn, so that KupiItem has
            // to judge the item itself.
            Shop::BuyButtonState = staleState;
            Shop::AktivanItemSesir = hat;
            shop().KupiItem();
        }
    }
    // Between two sub-tabs no card is under the cursor.
    script("tap 2TShirtsShopTab\nwait 0.3\ntap \"Buy Button\"");
    EXPECT_EQ(StagesParser::currentMoney, 90000);
    // The key is written when an outfit is stored, so its absence shows that no hat was put on
    // either.
    EXPECT_FALSE(store().has("AktivniItemi"));
}

TEST_F(ShopTest, TabsPauseBetweenTapsButNotAfterClosing) {
    enter();
    const Vec3 home = driver.object("MonkeyHolder").position();
    // Calls the shop directly, because the fixture's open would wait 1.6 and the pause between
    // taps would be over.
    shop().open(Shop::CustomizeTab);
    EXPECT_EQ(store().getString("OdgledaoTutorial"), "0#1");
    driver.run(0.2f);
    shop().PozoviTab(Shop::BananaTab);
    EXPECT_EQ(Shop::AktivanTab, Shop::CustomizeTab);

    // Closes only 0.2 after the opening, within the pause that has just refused a tab, yet the
    // next opening must work at once.
    shop().SkloniShop();
    shop().open(Shop::BananaTab);
    driver.run(1);
    EXPECT_EQ(driver.object("MonkeyHolder").position(), home) << "the wardrobe closed before the hero was due";
    script("expect reach \"Shop Banana\" yes\nexpect reach \"Buy Button\" no");
}

TEST_F(ShopTest, TheWardrobeTriesOnTheCardUnderTheCursorFromAnyTab) {
    enter("set int TotalMoney 5000");
    open(Shop::FreeCoinsTab);
    script("tap ButtonCustomize\nuntil active Head/0/Item yes");
    EXPECT_EQ(Shop::BuyButtonState, Shop::Buy);
}

TEST_F(ShopTest, AGiftIsStoredAndALikedPageTakesNoTaps) {
    // The key is there with the value 0, and that alone makes the page count as liked.
    enter("set int LikeOrvantel 0");
    shop().giveItem(Backpacks, 2);
    // Backpacks end at index 5, so this gift must change nothing; the one before it sets the third
    // entry.
    shop().giveItem(Backpacks, 6);
    EXPECT_EQ(store().getString("UserSveKupovineBackPacks"), "0#0#1#0#0#0#");
    EXPECT_FALSE(shown("BackPacks 3" + price));

    open(Shop::FreeCoinsTab);
    script("expect reach ShopFCOrvantelLikePage no\nexpect reach ShopFCMarrowvaleLikePage yes");
}

TEST_F(ShopTest, EachLikeCardNamesItsPageInEveryLanguageAndOnlySaysWhereThePageIsLiked) {
    enter("set int TotalMoney 500");
    std::set<std::string> makersCards;
    for (const std::string_view language : languageCodes) {
        LanguageManager::chosenLanguage = language;
        LanguageManager::RefreshTexts();
        shop().refreshTexts();
        const std::string game = text("ShopFCMarrowvaleLikePage/Text/FollowUsOnFacebook");
        const std::string makers = text("ShopFCOrvantelLikePage/Text/FollowUsOnFacebook");
        EXPECT_NE(game.find("Marrowvale"), std::string::npos) << language << ": " << game;
        EXPECT_NE(makers.find("Orvantel"), std::string::npos) << language << ": " << makers;
        EXPECT_EQ(game.find("Orvantel"), std::string::npos) << language;
        makersCards.insert(makers);
    }
    // Only the two kinds of English share their words.
    EXPECT_EQ(makersCards.size(), languageCodes.size() - 1);

    LanguageManager::chosenLanguage = "_de";
    LanguageManager::RefreshTexts();
    open(Shop::FreeCoinsTab);
    // The tap leads to the popup with directions to the page, and neither pays coins nor leaves a
    // key behind that would count as a like or as a visit begun.
    script(R"(tap ShopFCOrvantelLikePage
              until active NoInternetPopup/Ship yes
              expect text NoInternetPopup/Text/NoInternet ""
              expect active NoInternetPopup/NoConnection no
              wait 1
              expect key TotalMoney 500
              expect key LikeOrvantel absent
              expect key otisaoDaLajkuje absent)");
    EXPECT_NE(driver.object("NoInternetPopup/Text/CheckConnection").get<TextMesh>().text().find("Inselkarte"),
              std::string::npos);
}

/// What the player's things would cost to buy.
int worth() {
    int total = StagesParser::powerup_doublecoins * StagesParser::cost_doublecoins +
                StagesParser::powerup_magnets * StagesParser::cost_magnet +
                StagesParser::powerup_shields * StagesParser::cost_shield +
                StagesParser::currentBananas * StagesParser::bananaCost;
    const std::array keys{"UserSveKupovineHats", "UserSveKupovineShirts", "UserSveKupovineBackPacks"};
    // The -1 stands in for entries that are absent or unreadable, and means nothing worn or,
    // below, nothing unlocked.
    auto worn = Wardrobe::Indices::parse(store().getString("AktivniItemi"), -1);
    auto unlocked = Wardrobe::Indices::parse(store().getString("OtkljucaniItemi"), -1);
    for (const auto category : Wardrobe::categories) {
        // The index relies on Hats being the first category and on the keys standing in category
        // order. All lists are read at the length of the longest, 15.
        const std::vector<int> owned = Wardrobe::parseOwned(store().getString(keys[category - Hats]), 15);
        EXPECT_TRUE(worn[category] == -1 || owned.at(worn[category])) << "worn but not owned";
        for (int item = 0; item < std::ssize(owned); ++item) {
            if (!owned[item]) continue;
            EXPECT_LE(item, unlocked[category]);
            // Throws if an owned item has no price, since such an item cannot have been bought.
            total += ShopManagerFull::ShopObject->priceOf(category, item).value();
        }
    }
    return total;
}

TEST_F(ShopTest, UnderRandomInputEverythingOwnedWasPaidFor) {
    enter("set int TotalMoney 2000");
    // Videos would pay, and blur the sum.
    StagesParser::watchVideoReward = 0;
    // A purchase moves value from one part of this sum to the other: an item for 600 takes 600
    // coins and adds 600 to worth. The total may therefore grow only by the coins given below.
    int wealth = StagesParser::currentMoney + worth(), roundsWithPurchase = 0;
    for (int round = 0; round < 600 && !HasFailure(); ++round) {
        // Random taps can close the shop, and without this the remaining rounds would buy nothing.
        if (!Shop::otvorenShop) shop().open(Shop::CustomizeTab);
        // Little at a time, so that the coins keep running out.
        Progress::addCoins(40);
        wealth += 40;
        const int before = worth();
        script("random 1");
        roundsWithPurchase += worth() > before;
        EXPECT_GE(StagesParser::currentMoney, 0);
        // Uses the stored money, not the field in memory, so a purchase that is saved only by half
        // breaks the sum.
        EXPECT_EQ(store().getInt("TotalMoney") + worth(), wealth) << round;
    }
    // The sum would also hold if nothing were ever bought, so enough rounds must have a purchase
    // in them.
    EXPECT_GE(roundsWithPurchase, 10);
    EXPECT_TRUE(contains(StagesParser::svekupovineGlava + StagesParser::svekupovineMajica, "1#"));
}

}  // namespace
