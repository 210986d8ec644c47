/*
 * Opens two card rows of a shop overlay through scripted taps, drags and keys, and checks
 * positions, texts and stored coins afterwards. The fixture stores the money, boots into an empty
 * scene and puts in a camera of its own before a test begins. Tests hand a ShopManager routine to
 * open, which runs the driver on, so that the checks see the row after its opening. Much of the
 * shop's state is static and is read straight from ShopManager. The last test needs no shop and
 * drives a vertical list instead.
 */
#include "engine/text/TextMesh.h"
#include "online/FacebookManager.h"
#include "online/ads/AdDevice.h"
#include "shop/ShopManager.h"
#include "shop/legacy/VerticalScroll.h"
#include "support/EngineTest.h"
#include "ui/LanguageCodes.h"
#include "ui/LanguageManager.h"

namespace {

class CardShopTest : public EngineTest {
protected:
    CardShopTest() {
        script("set int TotalMoney 321\nboot\nwait 0.1\nscene Empty");
        // Unlike the camera that the overlay was first fitted to.
        for (Object* root : rootObjects())
            if (root->hasTag("MainCamera")) root->setActive(false);
        // The camera stands far from the origin, so an overlay placed at fixed world coordinates
        // would be out of its view and the reach checks would fail.
        build(R"(<Camera name="Far Camera" tag="MainCamera" at="200 -40 -30" size="10"/>)");
    }

    ShopManager& overlay() { return driver.object("ShopManager").get<ShopManager>(); }
    void open(Routine opening) {
        overlay().start(std::move(opening));
        driver.run(1);
    }
};

TEST_F(CardShopTest, OpensOverThePresentCameraAndClosesOnBack) {
    open(ShopManager::OpenFreeCoinsCard());
    script(R"(expect text TextFreeCoinsUp1 321
              expect reach Card1_FC_LikeMarrowvale yes
              expect reach Card3_FC_WatchVideo yes
              expect active ShopHeaderOff1 no)");
    // Checked as an offset of 7 from the edge object, so the test holds wherever the overlay has
    // been put.
    EXPECT_NEAR(ShopManager::desnaGranica, ShopManager::shopLevaIvica->position().x + 7, 0.001f);

    // The two waits bracket the closing: the holder is still there after 0.8 and gone after 0.9.
    script("key back\nwait 0.8\nexpect active _HolderShop yes\nwait 0.1\nexpect active _HolderShop no");

    // Called while the overlay is closed. The notice has to last through opening the other row and
    // changing rows by the header.
    overlay().VideoNotAvailable();
    open(ShopManager::OpenShopCard());
    script("expect reach Card1_Buy1000 yes\ntap ShopHeaderOff\nwait 1\nexpect active HolderCard_NotAvailable yes");
    script("tap Card2_FC_LikeOrvantel");
    EXPECT_EQ(FacebookManager::stranica, "Orvantel");
}

TEST_F(CardShopTest, EachLikeCardNamesItsPageInEveryLanguage) {
    const auto shown = [&](std::string_view card) {
        return driver.object(fmt::format("{}/HolderCard/ShopTextOnCard", card)).get<TextMesh>().text();
    };
    for (const std::string_view language : languageCodes) {
        LanguageManager::chosenLanguage = language;
        LanguageManager::RefreshTexts();
        open(ShopManager::OpenFreeCoinsCard());
        const std::string game = shown("Card1_FC_LikeMarrowvale"), makers = shown("Card2_FC_LikeOrvantel");
        EXPECT_NE(game.find("Marrowvale"), std::string::npos) << language << ": " << game;
        EXPECT_NE(makers.find("Orvantel"), std::string::npos) << language << ": " << makers;
        // A text that named both pages would pass the two checks above.
        EXPECT_EQ(game.find("Orvantel"), std::string::npos) << language << ": " << game;
        script("key back\nwait 1");
    }
}

TEST_F(CardShopTest, TheVideoCardShowsAVideoOrSaysThereIsNoneUntilTheRowOpensAgain) {
    // The video loaded already is the last one.
    AdDevice::local()->failNextLoads(1000);
    open(ShopManager::OpenFreeCoinsCard());
    // The first tap uses up the loaded video and pays 2000, so 321 becomes 2321 both in the store
    // and on the label.
    script(R"(tap Card3_FC_WatchVideo
              wait 1
              expect active "Ad Card" yes
              until active "Ad Card" no
              wait 1
              expect key TotalMoney 2321
              expect text TextFreeCoinsUp1 2321
              expect active Card3_FC_WatchVideo/HolderCard yes)");

    // Now no video is left: the notice takes the card's place and the coins stay at 2321.
    script(R"(tap Card3_FC_WatchVideo
              wait 1
              expect active "Ad Card" no
              expect active Card3_FC_WatchVideo/HolderCard no
              expect active Card3_FC_WatchVideo/HolderCard_NotAvailable yes
              expect key TotalMoney 2321
              key back
              wait 1)");
    // Closing keeps the flag; it is the next opening of the row that brings the normal card back.
    EXPECT_TRUE(ShopManager::videoNotAvailable);
    open(ShopManager::OpenFreeCoinsCard());
    script(
        "expect active Card3_FC_WatchVideo/HolderCard yes\nexpect active Card3_FC_WatchVideo/HolderCard_NotAvailable "
        "no");
}

TEST_F(CardShopTest, OnlyARowWiderThanTheScreenIsDraggedAndItBouncesBack) {
    open(ShopManager::OpenFreeCoinsCard());
    // This row fits the screen, so dragging it 300 to the left must leave it at its starting
    // limit.
    script("drag 640 300 340 300 0.3");
    EXPECT_NEAR(ShopManager::holderFreeCoinsCard->position().x, ShopManager::desnaGranica, 0.001f);

    open(ShopManager::OpenShopCard());
    script("expect reach Card4_Buy15000 no\ndrag 1000 300 200 300 0.3\nwait 2\nexpect reach Card4_Buy15000 yes");
    // The tolerance of 2 accepts a row that has come near its limit, while the row that must not
    // move is held to 0.001.
    EXPECT_NEAR(ShopManager::holderShopCard->position().x, ShopManager::levaGranica, 2);
}

TEST_F(CardShopTest, ADragCutShortByClosingLeavesNothingToGlideAfterwards) {
    open(ShopManager::OpenShopCard());
    // The back key comes in the middle of the drag, and the release only after the overlay has
    // closed, so the row gets no ordinary end to its drag.
    script("press 1000 300\nmove 700 300\nmove 500 300\nkey back\nwait 1\nrelease\nwait 0.5");
    open(ShopManager::OpenShopCard());
    const float before = ShopManager::holderShopCard->position().x;
    script("press 640 700\nrelease\nwait 1");
    // The press before this had no movement, so any shift would be left over from the drag that
    // was cut short. That is why the comparison is exact.
    EXPECT_EQ(ShopManager::holderShopCard->position().x, before);
}

TEST_F(CardShopTest, WorksWhileTimeIsStopped) {
    // With the scale at zero, whatever counts scaled time stands still, so opening and closing can
    // finish only on unscaled time.
    Time::setScale(0);
    ShopManager::freeCoinsPreparation_Paused();
    overlay().FreeCoinsCardPaused();
    script("wait 1\nexpect reach Card1_FC_LikeMarrowvale yes\ntap HolderBack\nwait 0.9\nexpect active _HolderShop no");
}

class VerticalScrollTest : public EngineTest {};

TEST_F(VerticalScrollTest, SettlesOnItsLimitAndIndentsTheMiddleItem) {
    build(R"(<Camera name="Camera" tag="MainCamera" at="0 0 -10"/>)");
    Object& list = build(R"(
        <VerticalScroll name="List" upLimit="Up" downLimit="Down">
          <object name="Up" at="0 4"/><object name="Down"/>
          <object name="Items"><ItemIndent name="First" at="1 0.3"/><ItemIndent name="Second" at="1 -4"/></object>
        </VerticalScroll>)");
    step(2);
    // First is 0.3 from the middle and is indented by 0.2; Second is 4 away and not at all. After
    // the drag the items are 4 higher, so Second is at 0 with the full 0.5 and First, at 4.3, has
    // none.
    EXPECT_NEAR(list.at("Items/First").position().x, 1.2f, 0.001f);
    EXPECT_EQ(list.at("Items/Second").position().x, 1);

    script("drag 600 100 600 600 0.5\nwait 5");
    // Equality without a tolerance: the list must end exactly on Up's height, not merely glide
    // close to it.
    EXPECT_EQ(list.at("Items").position().y, 4);
    EXPECT_FALSE(list.get<VerticalScroll>().released);
    EXPECT_EQ(list.at("Items/First").position().x, 1);
    EXPECT_EQ(list.at("Items/Second").position().x, 1.5f);
}

}  // namespace
