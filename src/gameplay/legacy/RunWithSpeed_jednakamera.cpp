/*
 * Scrolls a layer to the left and puts it back at the view's right edge once its "DesnaGranica"
 * child has passed the left edge.
 */
#include "gameplay/legacy/RunWithSpeed_jednakamera.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

void RunWithSpeed_jednakamera::describe(Type<RunWithSpeed_jednakamera>& type) {
    type.base<RunWithSpeed>()
        .method("izracunajOffset", &RunWithSpeed_jednakamera::izracunajOffset)
        .method("startSpeedDaj", &RunWithSpeed_jednakamera::startSpeedDaj);
}

void RunWithSpeed_jednakamera::onAwake() {
    RunWithSpeed::onAwake();
    izracunajOffset();
    desnaGranica = object().find("DesnaGranica");
}

void RunWithSpeed_jednakamera::wrap() {
    const Rect view = Camera::main().view();
    if (desnaGranica->position().x < view.min.x) object().setX(view.max.x);
}

void RunWithSpeed_jednakamera::scroll() {
    constexpr float settleSeconds = 0.15f, rate = 5;
    if (!dovoljno) invoke("startSpeedDaj", settleSeconds);
    const float x = object().position().x;
    // The step is a share of `speed`: a frame of 0.02 s moves the layer by 5 * 0.02 = 0.1 of it,
    // and a long frame by no more than the whole.
    object().setX(lerpClamped(x, x - speed, rate * Time::delta()));
}
