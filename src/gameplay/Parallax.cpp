/*
 * Places the layer afresh each late update from its starting place and the camera's position, so
 * no error builds up over a long run.
 */
#include "gameplay/Parallax.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

void Parallax::describe(Type<Parallax>& type) {
    type.field("factor", &Parallax::factor)
        .field("period", &Parallax::period)
        .field("shiftRange", &Parallax::shiftRange)
        .field("ridesOnView", &Parallax::ridesOnView);
}

void Parallax::onAwake() {
    home = object().localPosition();
    restingHeight = taggedObject("MainCamera").position().y;
}

void Parallax::onLateUpdate() {
    const Rect view = Camera::main().view();
    const Vec2 camera = view.centre();
    // The remainder stays within half a period either way: camera.x 14, factor 0.5 and period 10
    // give 7, remainder -3, so a shift of +3.
    Vec2 place = home + Vec2(-std::remainder(camera.x * factor.x, period),
                             std::clamp((restingHeight - camera.y) * factor.y, shiftRange.x, shiftRange.y));
    if (ridesOnView) place += Vec2(camera.x, view.min.y);
    object().setLocalPosition({place, object().localPosition().z});
}
