/*
 * Tests the lists that are swiped up and down, by dragging, wheel, keys and taps. The fixture
 * builds a column of items with a controller, opens that list's gate and steps once so that it
 * sets itself up. A drag changes the controller's `currentValue`, and the items then glide until
 * the chosen one rests. Gates and selections are static, so tests set those they depend on.
 */
#include "shop/ShopManagerFull.h"
#include "support/EngineTest.h"
#include "ui/SwipeLists.h"

namespace {

class Swipe : public EngineTest {
protected:
    /// Nine items, 5 units and 160 pixels apart; the one the list rests on stands at y = 0.
    template <class Holder>
    SwipeControl& list(std::string_view type, int items = 9) {
        column = build(fmt::format(R"(<object name="List"><{} obj="Items/*" minXPos="40" maxXPos="80"/>
            <object name="Items"><repeat var="i" from="1" to="{}"><object name="Item" at="3 0 2"/></repeat></object>
            </object>)",
                                   type, items));
        // The gate is opened before the first step, and `column` keeps the object so that `item`
        // can look up its children later.
        Holder::setOn(true);
        step();
        return *column->get<Holder>().swipeCtrl;
    }
    Vec3 item(int index) const { return column->at("Items").child(index).position(); }

    /// Drags down by `items` in `frames` even steps, and lets go with the last or after a rest.
    void drag(float items, int frames, bool rest, float x = 100) {
        driver.press({x, 360});
        step();
        for (int frame = 1; frame <= frames; ++frame) {
            driver.move({x, 360 - items * 160 * static_cast<float>(frame) / static_cast<float>(frames)});
            // The last move is left without a step of its own, so without a rest the release falls
            // in the same frame and the list is let go at full speed.
            if (frame < frames) step();
        }
        // Six frames without movement take the speed out of the drag, so only the distance counts.
        if (rest) step(6);
        driver.release();
        step();
    }

    Ref<Object> column;
};

}  // namespace

TEST_F(Swipe, AReleaseLandsOnThePredictedItem) {
    SwipeControl& control = list<ObjLanguages>("ObjLanguages");
    struct Case {
        int from;
        float items;
        bool rest;
        int to;
    };
    // At rest the distance is rounded: 0.6 from 4 gives 5, and -1.4 gives 3. The same 1.2 items
    // land on 5 after a rest but on 6 with speed. Drags past the end stop at 8 or 0.
    for (const auto& [from, items, rest, to] : {Case{4, 0.15f, true, 4},
                                                {4, 0.02f, false, 4},
                                                {4, 0.6f, true, 5},
                                                {4, -1.4f, true, 3},
                                                {4, 1.2f, true, 5},
                                                {4, 1.2f, false, 6},
                                                {7, 2, false, 8},
                                                {1, -2, false, 0}}) {
        control.currentValue = from;
        // Lets the list settle on its starting item, so that the drag does not begin in the middle
        // of a glide.
        driver.run(4);
        drag(items, 6, rest);
        EXPECT_EQ(control.currentValue, to) << from << " by " << items;
        // The smoothed value may go past the ends 0 and 8 by about 0.12 and no further.
        EXPECT_GE(control.smoothValue, -0.1201f);
        EXPECT_LE(control.smoothValue, 8.1201f);
    }
}

TEST_F(Swipe, ItemsGlideInRealTimeAndOnlyWhileTheGateIsOpen) {
    SwipeControl& control = list<ObjSettingsTabs>("ObjSettingsTabs");
    EXPECT_EQ(item(0), Vec3(3, 5, 2));
    EXPECT_EQ(item(1), Vec3(3, 0, 2));

    // With the game's time stopped, the items can only move by real time.
    Time::setScale(0);
    control.currentValue = 2;
    step(5);
    // The value counts from the far end: of nine items, value 2 rests on child 8 - 2 = 6. That
    // child began at -25 and is still on its way after five frames.
    EXPECT_LT(item(6).y, -10);
    step(180);
    EXPECT_NEAR(item(6).y, 0, 0.01);

    ObjSettingsTabs::setOn(false);
    // Another list's gate being open must not let this one move.
    ObjLanguages::setOn(true);
    drag(2, 6, true);
    EXPECT_EQ(control.currentValue, 2);
    EXPECT_NEAR(item(6).y, 0, 0.01);
}

TEST_F(Swipe, TheWheelAndTheArrowsStep) {
    SwipeControl& control = list<ObjLanguages>("ObjLanguages");
    script("move 600 300\nwheel -3");
    EXPECT_EQ(control.currentValue, 4);
    driver.key(Key::Up);
    EXPECT_EQ(control.currentValue, 5);
    // Six steps up from 5 would be 11, so the value stops at 8, the last of nine items.
    script("wheel 6");
    EXPECT_EQ(control.currentValue, 8);
}

TEST_F(Swipe, AWardrobeListSelectsFromTheLeftHalfOfTheScreen) {
    ShopManagerFull::AktivanCustomizationTab = 1;
    ShopManagerFull::AktivanItemSesir = 7;
    list<ObjCustomizationHats>("ObjCustomizationHats");
    EXPECT_EQ(ShopManagerFull::AktivanItemSesir, 0);
    EXPECT_NEAR(glm::distance(item(0), Vec3(-33.5f, -94.2f, 2)), 0, 1e-3);

    // 640 is the middle of a screen 1280 wide and no longer belongs to the left half. The next
    // drag starts at 100, on the left, but with input switched off. Neither may change the
    // selection.
    drag(-2, 6, true, 640);
    SwipeControlCustomizationHats::allowInput = false;
    drag(-2, 6, true);
    EXPECT_EQ(ShopManagerFull::AktivanItemSesir, 0);

    SwipeControlCustomizationHats::allowInput = true;
    drag(-2, 6, true);
    // Dragging back by two items moves the selection from 0 to 2.
    EXPECT_EQ(ShopManagerFull::AktivanItemSesir, 2);

    // With another tab active, the same drag leaves this tab's selection alone.
    ShopManagerFull::AktivanCustomizationTab = 2;
    drag(-2, 6, true);
    EXPECT_EQ(ShopManagerFull::AktivanItemSesir, 2);
}

TEST_F(Swipe, AListOfOneItemStandsStill) {
    SwipeControl& control = list<ObjLeaderboard>("ObjLeaderboard", 1);
    drag(2, 3, false);
    driver.run(3);
    EXPECT_EQ(control.currentValue, 0);
    // With one item there is nowhere to go, so even a quick drag leaves it at its resting height.
    EXPECT_NEAR(item(0).y, 40, 0.01);
}

TEST_F(Swipe, ALoneControllerSetsItselfUpAndTakesEdgeClicks) {
    const auto& control = build(R"(<SwipeControlShop name="S" partWidth="100" maxValue="3" startValue="2"
                                                     mouseRect="0 0 400 400"/>)")
                              .get<SwipeControlShop>();
    SwipeControlShop::controlEnabled = true;
    driver.run(0.3f);
    // A tap right of the middle goes one up and a tap left of it one down. The second tap at 300
    // stays at the maximum of 3, and the one at 500 lies outside the 400 wide area and changes
    // nothing.
    for (const auto& [x, index] : {std::pair{300, 3}, {300, 3}, {100, 2}, {500, 2}}) {
        driver.tapAt({x, 100});
        EXPECT_EQ(control.currentValue, index);
    }
}
