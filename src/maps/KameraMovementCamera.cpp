#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "maps/KameraMovement.h"

namespace {

/// A drag of this many pixels moves the camera by its size.
constexpr float dragPixels = 350;
constexpr float nearestSize = 4, farthestSize = 11;
constexpr float zoomPerPixel = 0.07f * 0.5f;
/// In pixels a frame.
constexpr float pinchDeadZone = 1;
constexpr float correctionSeconds = 0.5f;
constexpr const char* correction = "PostaviKameruUGranice";

}  // namespace

void KameraMovement::onUpdate() {
    if (leaving_) return taps.cancel();
    const InputState& in = input();
    if (in.keyUp(Key::Back)) goBack();

    if (in.touches.size() == 2) {
        zoom = true;
        if (makniPopup == None) pinch();
    }
    if (zoom && in.touches.empty()) endPinch();
    if (!zoom) {
        if (in.pointerDown) {
            stop(correction);
            pan.press(in.pointer);
        }
        if (in.pointerHeld && makniPopup == None) pan.drag(object(), in.pointer, Vec2(camera().size / dragPixels));
        pan.glide(object());
    }
    if (in.pointerUp) pan.release();
    if (!(zoom && in.pointerDown) && taps.update()) tap(std::string(taps.releasedItem));
}

void KameraMovement::fitBounds() {
    pan.fit({Vec2(doleLevo->position()), {doleDesno->position().x, goreDesno->position().y}}, camera().view().size());
}

void KameraMovement::centreOn(const Object& target) { object().setXY(pan.clamped(target.position())); }

void KameraMovement::pinch() {
    const Touch &first = input().touches[0], &second = input().touches[1];
    if (first.phase != Touch::Phase::Moved || second.phase != Touch::Phase::Moved) return;
    const Vec2 curDist = first.position - second.position, prevDist = curDist - (first.delta - second.delta);
    const float touchDelta = glm::length(curDist) - glm::length(prevDist);
    if (touchDelta <= -pinchDeadZone || touchDelta > pinchDeadZone)
        camera().size = std::clamp(camera().size - touchDelta * zoomPerPixel, nearestSize, farthestSize);
}

void KameraMovement::endPinch() {
    zoom = false;
    pan.stop();
    fitBounds();
    const Vec2 position = object().position();
    stop(correction);
    if (const Vec2 offset = pan.clamped(position) - position; offset != Vec2(0))
        start(PostaviKameruUGranice({offset, 0}), correction);
}

Routine KameraMovement::PostaviKameruUGranice(Vec3 rez) {
    const Vec2 target = object().position() + rez;
    for (float t = 0; t < 1; t += Time::delta() / correctionSeconds) {
        object().setXY(lerpClamped(Vec2(object().position()), target, t));
        co_await nextFrame();
    }
}
