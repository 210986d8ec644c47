/*
 * Lets the hero run or stand before the backdrop prefab and checks its layers by their bounds and
 * positions. One test looks for gaps once a second, the other for movement without the hero.
 */
#include "engine/render/SpriteRenderer.h"
#include "gameplay/HeroTest.h"

using Backdrop = HeroTest;

TEST_F(Backdrop, CoversTheWidestViewWhereverTheCameraGoes) {
    // Half the width of a 20:9 view whose half height is 15, about 33.3.
    constexpr float halfWidth = 15 * 20 / 9.f, bottom = -15;
    begin("-40 0, 400 0, 800 100, 1200 -40, 1900 -40", R"(<use prefab="run/Backdrop"/>)");
    const float backgroundLeft = taggedObject("bgCamera").get<Camera>().view().min.x;
    for (int second = 0; second < 110; ++second) {
        step(Time::framesPerSecond);
        // The fills are followed upwards from the view's bottom, near to far. Each must start no
        // higher than the earlier ones reach, or a gap would show.
        float coveredUpTo = bottom;
        for (const std::string layer : {"near", "mid", "far"}) {
            const Object& picture = sceneObject("Plan " + layer + "/Picture");
            const Rect bounds = picture.get<SpriteRenderer>().bounds(),
                       fill = picture.get<SpriteRenderer>("Below").bounds();
            ASSERT_LT(bounds.min.x, backgroundLeft + 0.1f) << layer << " after " << second;
            ASSERT_GT(bounds.max.x, halfWidth) << layer << " after " << second;
            ASSERT_LE(fill.min.y, coveredUpTo) << layer << " after " << second;
            coveredUpTo = std::max(coveredUpTo, fill.max.y);
        }
    }
    // Shows that the hero really got along the course, so the checks saw it all.
    EXPECT_GT(feet().x, 1700);
}

TEST_F(Backdrop, OnlyTheCloudsMoveWhileTheHeroStands) {
    // The step of 9 at x = 10 stops the hero within the first 60 frames.
    begin("-40 0, 10 0, 10 9, 90 9", R"(<use prefab="run/Backdrop"/>)");
    const auto x = [](std::string_view layer) { return sceneObject(layer).position().x; };
    const float start = x("Plan mid");
    step(60);
    const float mid = x("Plan mid"), clouds = x("OBLACI");
    EXPECT_LT(mid, start);
    step(60);
    EXPECT_EQ(x("Plan mid"), mid);
    EXPECT_LT(x("OBLACI"), clouds);
}
