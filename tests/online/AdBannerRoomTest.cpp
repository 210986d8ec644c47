// Banners as the player meets them: they go when the game hides them, the interface leaves room for one only while it
// shows, and the pretend banner fits the screen.

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "online/ads/AdDevice.h"
#include "online/ads/AdManager.h"
#include "support/EngineTest.h"

namespace {

// One network name fills both the active choice and the only configuration, so no other network
// can supply the banner.
std::string adLayer(const char* network) {
    return fmt::format(R"(<EventManager name="Events"/>
        <AdManager name="Ads" currentActiveSDK="{0}" configs="{0} app banner reward inter"/>)",
                       network);
}

// Asks the pretend device what is really on screen, so the tests do not rely on the manager's own
// idea of it.
bool bannerAtBottom() {
    return std::ranges::any_of(AdDevice::local()->onScreen(), [](const platform::AdOnScreen& ad) {
        return ad.kind == platform::AdOnScreen::Kind::Banner && !ad.top;
    });
}

class BannerHideTest : public EngineTest, public testing::WithParamInterface<const char*> {};

// The banner belongs to a component on the screen object, so switching that object off has to take
// the banner away. Both the device's list and the drawn banner are checked, before and after, for
// each network.
TEST_P(BannerHideTest, TheBannerOfAScreenGoesWithTheScreen) {
    script("config ads_fill_everything on");
    build(adLayer(GetParam()));
    step(2);
    Object& screen = build(R"(<object name="Dimmer"><ADComponent adType="Banner" scene="GameBottomBanner"/></object>)");
    step(2);
    EXPECT_TRUE(bannerAtBottom());
    script(R"(expect active "Ad Banner" yes)");
    screen.setActive(false);
    step(2);
    EXPECT_FALSE(bannerAtBottom());
    script(R"(expect active "Ad Banner" no)");
}

// The network's name becomes the test's suffix, so a failure shows which one it was.
INSTANTIATE_TEST_SUITE_P(Networks, BannerHideTest,
                         testing::Values("SHAREIT", "GOOGLE", "TRASSION", "HUAWEI", "TENCENT", "TOPON"),
                         [](const auto& info) { return std::string(info.param); });

class BannerRoomTest : public EngineTest {};

TEST_F(BannerRoomTest, TheInterfaceLeavesRoomOnlyWhileABannerShowsBelowAndStaysPut) {
    script("config ads_fill_everything on");
    build(adLayer("GOOGLE"));
    step(2);
    const Camera& camera =
        build(R"(<object name="View" at="0 0 -50"><Camera/><AjustBannerRect/></object>)").get<Camera>();
    step();
    adSdk::AdManager& ads = *adSdk::AdManager::Instance();
    const auto height = static_cast<float>(Screen::height());
    // At two pixels a point, 50 points are 100.5 pixels.
    const float strip = 100.5f;
    // Two world points to follow: one near the upper left of the interface and one on its lower
    // edge.
    const Vec2 corner{-20, 14}, bottom{0, -15};

    // With no banner the picture takes the whole screen, and shows below the interface's lower edge what the strip
    // would hide.
    EXPECT_EQ(camera.viewport.min.y, 0);
    EXPECT_EQ(camera.viewport.max.y, 1);
    // Remembered before any banner shows, as the pixel this point has to keep through all the
    // changes below.
    const Vec2 cornerSeen = camera.worldToScreen(corner);
    EXPECT_NEAR(camera.worldToScreen(bottom).y, strip, 0.01f);

    ads.requestShowBannerAd(SubScenePortal::GameBottomBanner);
    step(2);
    // The viewport starts above the strip: on a screen 720 pixels high, 100.5 / 720 is about 0.14.
    // Its top stays at 1, so only the lower part is given up.
    EXPECT_FLOAT_EQ(camera.viewport.min.y, strip / height);
    EXPECT_FLOAT_EQ(camera.viewport.max.y, 1);
    EXPECT_NEAR(camera.worldToScreen(bottom).y, strip, 0.01f);
    // Shrinking the viewport alone would squeeze the picture, so the view has to shrink with it
    // for a world point to stay on its pixel.
    EXPECT_NEAR(glm::distance(camera.worldToScreen(corner), cornerSeen), 0, 0.01f) << "the interface stays put";

    // A banner at the top needs no room at the bottom, and neither does a hidden one.
    ads.requestShowBannerAd(SubScenePortal::GameTopBanner);
    step(2);
    EXPECT_EQ(camera.viewport.min.y, 0);
    // The lower banner is shown again first, so that hiding it starts from a state in which room
    // has been made.
    ads.requestShowBannerAd(SubScenePortal::GameBottomBanner);
    step(2);
    ads.requestHideBanner();
    step(2);
    EXPECT_EQ(camera.viewport.min.y, 0);
    EXPECT_NEAR(glm::distance(camera.worldToScreen(corner), cornerSeen), 0, 0.01f);
}

class BannerFitTest : public EngineTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    // The screen size has to be handed to the base class, since the engine starts with it before
    // the test body runs.
    BannerFitTest() : EngineTest({.size = GetParam()}) {}
};

TEST_P(BannerFitTest, ThePretendBannerIsNoWiderThanTheScreen) {
    script("config ads_fill_everything on");
    build(adLayer("GOOGLE"));
    step(2);
    adSdk::AdManager::Instance()->requestShowBannerAd(SubScenePortal::GameBottomBanner);
    step(2);
    const Object& banner = driver.object("Ad Banner");
    // The banner is drawn by its own camera, so the edges of the screen are taken from that
    // camera's view.
    const Rect view = banner.get<Camera>().view();
    // The outer rectangle comes first. A hundredth of a unit is allowed on each side for rounding.
    const auto inside = [](const Rect& outer, const Rect& inner) {
        constexpr float slack = 0.01f;
        return inner.min.x >= outer.min.x - slack && inner.max.x <= outer.max.x + slack &&
               inner.min.y >= outer.min.y - slack && inner.max.y <= outer.max.y + slack;
    };
    // The checks are nested: the strip must lie within the screen, the coin and the words within
    // the strip, and those two apart from each other.
    const Rect plank = banner.get<SpriteRenderer>("Strip").bounds();
    EXPECT_TRUE(inside(view, plank));
    EXPECT_TRUE(inside(plank, banner.get<SpriteRenderer>("Strip/Coin").bounds())) << "the coin";
    const Rect words = banner.get<TextMesh>("Strip/Text").bounds();
    EXPECT_TRUE(inside(plank, words)) << "the words";
    EXPECT_FALSE(words.overlaps(banner.get<SpriteRenderer>("Strip/Coin").bounds())) << "the coin and the words";
}

// The shapes run from 4:3 at 1024x768 to about 2.4:1 at 2560x1080, because a strip that fits a
// wide screen can be too wide for a narrow one.
INSTANTIATE_TEST_SUITE_P(Screens, BannerFitTest,
                         testing::Values(glm::ivec2{800, 480}, glm::ivec2{1024, 768}, glm::ivec2{1280, 720},
                                         glm::ivec2{2560, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
