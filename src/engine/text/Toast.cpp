/*
 * Shows a notice made from a prefab that slides up, rests, slides back down and destroys itself.
 * `show` first removes a notice that is still up, then fits the label to the camera's width, sizes
 * the plank to the label and starts the routine.
 */
#include "engine/text/Toast.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"

namespace {

constexpr float shownSeconds = 3.5f, slideSeconds = 0.2f;
constexpr float slideDistance = 6;
constexpr Vec2 padding{3, 1.6f};

}  // namespace

void Toast::show(std::string_view text) {
    if (const Toast* last = findComponent<Toast>()) last->object().destroy();
    Object& toast = Prefab{"system/Toast"}.instantiate();
    toast.keepAcrossScenes();

    auto& label = toast.get<TextMesh>("Plank/Text");
    label.setText(std::string(text));
    const float room = toast.get<Camera>().view().size().x - 2 * padding.x;
    // Measured after the text is set, and only ever shrunk: with room for 20, a label 25 wide is
    // scaled by 0.8.
    label.characterSize *= std::min(1.f, room / label.bounds().size().x);
    toast.get<SpriteRenderer>("Plank").size = label.bounds().size() + padding;

    auto& self = toast.get<Toast>();
    self.start(self.appearAndLeave());
}

bool Toast::showing() { return findComponent<Toast>() != nullptr; }

Routine Toast::appearAndLeave() {
    Object& plank = at("Plank");
    const float restY = plank.position().y, begun = Time::real();
    for (float age = 0; age < shownSeconds; age = Time::real() - begun) {
        // The smaller of the time since the start and the time left drives both slides: at 0.1 and
        // at 3.4 seconds the plank is halfway, and in between the clamp holds it at `restY`.
        plank.setY(lerpClamped(restY - slideDistance, restY, std::min(age, shownSeconds - age) / slideSeconds));
        co_await nextFrame();
    }
    object().destroy();
}
