/*
 * Moves a background layer in a fixed order each frame: wrap, scroll, slide back after a wall hit,
 * follow the camera's height, switch off. The virtual wrap, scrolls and scroll let a subclass
 * replace single steps. `smoothMove` links scrolling and sliding: a scrolling frame arms it, and a
 * wall hit spends it.
 */
#include "gameplay/RunWithSpeed.h"

#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "gameplay/MonkeyController2D.h"

namespace {

using State = MonkeyController2D::State;

constexpr float leastHeroSpeed = 0.05f;
constexpr float slideBack = 5, slideBackSeconds = 10;
constexpr float switchOffDistance = 25;
constexpr std::string_view slideBackName = "SmoothMovePlan";

}  // namespace

void RunWithSpeed::describe(Type<RunWithSpeed>& type) {
    type.field("speed", &RunWithSpeed::speed)
        .field("continueMoving", &RunWithSpeed::continueMoving)
        .field("FollowCameraHeight", &RunWithSpeed::FollowCameraHeight)
        .field("IskljuciKadIzadjeIzKadra", &RunWithSpeed::IskljuciKadIzadjeIzKadra)
        .field("smooth", &RunWithSpeed::smooth)
        .field("desnaGranica", &RunWithSpeed::desnaGranica);
}

void RunWithSpeed::onAwake() {
    // With no hero the reference stays empty; heroAdvances and the slide test for that.
    if (const Object* hero = findTagged("Monkey")) playerController = hero->tryGet<MonkeyController2D>();
}

void RunWithSpeed::izracunajOffset() {
    if (FollowCameraHeight) offset = object().position().y - taggedObject("MainCamera").position().y;
    startSpeed = speed;
}

void RunWithSpeed::onUpdate() {
    if (desnaGranica) wrap();
    if (continueMoving || scrolls()) {
        smoothMove = smooth;
        // A speed set from outside lasts only until the next scrolling frame, unless
        // izracunajOffset has noted it.
        speed = startSpeed;
        // A slide still under way would pull against the scroll.
        if (smooth) stop(slideBackName);
        scroll();
    }
    if (smoothMove && playerController &&
        (playerController->state == State::wallhit || playerController->state == State::climbUp)) {
        // Cleared at once, so that one wall hit starts one slide and not one per frame.
        smoothMove = false;
        start(SmoothMovePlan(), slideBackName);
    }
    if (FollowCameraHeight) object().setY(Camera::main().object().position().y + offset);
    // Measured from the object's origin: one at x 10 goes off once the view's left edge passes 35.
    if (IskljuciKadIzadjeIzKadra && Camera::main().view().min.x > object().position().x + switchOffDistance)
        object().setActive(false);
}

void RunWithSpeed::wrap() {
    if (!bgCamera) bgCamera = taggedObject("bgCamera").get<Camera>();
    const float marker = desnaGranica->position().x;
    // A marker at world x -30 with local x 20 puts the layer at -10. Under an unscaled layer,
    // which then stood at -50, that is a jump of twice the marker's offset.
    if (marker < bgCamera->view().min.x) object().setX(marker + desnaGranica->localPosition().x);
}

bool RunWithSpeed::heroAdvances() const {
    return playerController &&
           (playerController->state == State::running || playerController->state == State::jumped) &&
           playerController->body().velocity().x > leastHeroSpeed;
}

// heroAdvances must come first, since it rules out an empty playerController.
bool RunWithSpeed::scrolls() const { return heroAdvances() && !playerController->wallHitGlide; }

void RunWithSpeed::scroll() { object().translate({speed * Time::delta(), 0, 0}); }

Routine RunWithSpeed::SmoothMovePlan() {
    const float target = object().position().x - slideBack;
    for (float t = 0; t < 1; t += Time::delta() / slideBackSeconds) {
        co_await nextFrame();
        // Starts from the present position, not the first one, so the steps compound: at 60 frames
        // a second some 95 percent of the way is done after one second of the ten.
        object().setX(lerpClamped(object().position().x, target, t));
    }
}
