#include "engine/input/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipBox.h"
#include "engine/render/Renderer.h"
#include "maps/KameraMovement.h"
#include "support/EngineTest.h"

namespace {

constexpr float slack = 1e-3f;

/// The screens in windows of every shape: a button that shows at all shows whole.
class ScreenShapes : public EngineTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    ScreenShapes() : EngineTest({.size = GetParam()}) {}

    /// Fails for a view that shows in part a button or a panel's frame.
    void expectWhole(std::string_view screen) const {
        expectButtonsWhole(screen);
        for (const Renderer* frame : findComponents<Renderer>()) {
            if (frame->object().name() != "Frame" || !frame->enabled()) continue;
            for (const Camera* camera : Camera::all())
                if (camera->sees(frame->object()) && camera->view().overlaps(frame->bounds())) {
                    EXPECT_TRUE(inside(frame->bounds(), camera->view())) << screen << ": " << frame->object().path();
                }
        }
    }

    static bool inside(const Rect& inner, const Rect& outer) {
        return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
               inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
    }

    /// Fails for each button that a view shows in part. A map's own view scrolls over its buttons, and a list's window
    /// hides the rows that lie outside it.
    void expectButtonsWhole(std::string_view screen) const {
        for (const BoxCollider* box : BoxCollider::allLive()) {
            const Object& button = box->object();
            if (!box->enabled() || !button.hasTag("Button") || ClipBox::hides(button, box->bounds().centre())) continue;
            for (const Camera* camera : Camera::all()) {
                if (!camera->sees(button) || camera->object().tryGet<KameraMovement>()) continue;
                // What is drawn of it: its tap area may reach further.
                const Rect view = camera->view(), bounds = drawnBounds(button);
                if (view.overlaps(bounds)) {
                    EXPECT_TRUE(inside(bounds, view)) << screen << ": " << button.path();
                }
            }
        }
    }

    /// Fails for any two of the run's counters that overlap.
    void expectCountersApart() const {
        const Rect view = sceneObject("GUICamera").get<Camera>().view();
        std::vector<std::pair<std::string, Rect>> shown;
        for (const char* counter :
             {"_TopLeft/Coins", "_TopLeft/PTS", "Mission1", "Mission2", "Mission3", "Pause Button"})
            if (const Object* found = findObject(counter); found && view.overlaps(drawnBounds(*found)))
                shown.emplace_back(counter, drawnBounds(*found));
        EXPECT_GE(shown.size(), 4u);
        for (std::size_t a = 0; a < shown.size(); ++a)
            for (std::size_t b = a + 1; b < shown.size(); ++b)
                EXPECT_FALSE(shown[a].second.overlaps(shown[b].second)) << shown[a].first << " and " << shown[b].first;
    }
};

TEST_P(ScreenShapes, EveryButtonThatShowsShowsWhole) {
    script("set int VecPokrenuto 1\nset text OdgledaoTutorial 3#2\nboot\nuntil scene 1\nwait 1");
    expectWhole("menu");
    script("tap ButtonSettings\nwait 1.1");
    expectWhole("settings");
    script("tap \"4 Reset Progres\"\nwait 1");
    expectWhole("reset question");
    script("tap Button_ResetNO\ntap BackButtonSettings\nwait 1\nisland 1\nwait 2");
    expectWhole("island map");
    script("level 1\nwait 2");
    expectCountersApart();
    script("key back\nwait 1");
    expectWhole("pause");
    script("key back\nwait 1\nautoplay\nwait 3");
    expectWhole("win");
    for (const char* button : {"Button Mapa_Win", "Button Next_Win", "Button Restart_Win"})
        EXPECT_TRUE(driver.reach(button)) << button;
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenShapes,
                         testing::Values(glm::ivec2(720, 1280), glm::ivec2(600, 600), glm::ivec2(1024, 768),
                                         glm::ivec2(1280, 1024), glm::ivec2(800, 480), glm::ivec2(1600, 720),
                                         glm::ivec2(2560, 1080)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
