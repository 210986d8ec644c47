#pragma once

#include "shop/ShopManagerFull.h"
#include "shop/ShopTaps.h"
#include "support/EngineTest.h"
#include "ui/CheckInternetConnection.h"
#include "ui/TapTracker.h"

/// The least that a screen does for its shop, and for the popup that the shop may open.
class ShopScreen : public Component {
    void onUpdate() override {
        if (!taps_.update() || ShopTaps{.screen = *this}.dispatch(taps_.releasedItem)) return;
        if (taps_.releasedItem == "Button_CheckOK") closeConnectionPopup();
    }

    TapTracker taps_;
};

class ShopTest : public EngineTest {
protected:
    using Shop = ShopManagerFull;

    /// Boots after the script lines `setUp`, and loads a scene with nothing but the shop.
    void enter(const std::string& setUp = "") {
        types().add<ShopScreen>("ShopScreen");
        script(setUp + "\nboot\nwait 0.1\nscene ShopStage");
        build(R"(<ShopScreen name="Screen"/>)");
        step(3);
    }
    void open(Shop::Tab tab) {
        shop().open(tab);
        script("wait 1.6");
    }
    static Shop& shop() { return *Shop::ShopObject; }
};
