/*
 * Moves the list by the pointer's change in height while the pointer is held, and goes on moving
 * it by a shrinking step once the pointer is up. The drag leaves its last step in `offsetY`, and
 * `glide` takes over from there while `released` is set.
 */
#include "shop/legacy/VerticalScroll.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace {

constexpr float maxDragStep = 0.5f, maxSettleStep = 1, glideDecay = 0.92f;

float pointerY() { return Camera::main().screenToWorld(input().pointer).y; }

}  // namespace

void VerticalScroll::describe(Type<VerticalScroll>& type) {
    type.field("upLimit", &VerticalScroll::upLimit)
        .field("downLimit", &VerticalScroll::downLimit)
        .field("canScroll", &VerticalScroll::canScroll);
}

void VerticalScroll::onStart() {
    items = at("Items");
    upLimitY = upLimit->position().y;
    downLimitY = downLimit->position().y;
}

void VerticalScroll::onUpdate() {
    if (!canScroll) return;
    if (input().pointerDown) {
        startY = pointerY();
        logDebug(fmt::format("start y: {}", startY));
    } else if (input().pointerHeld) {
        moved = true;
        const float endY = pointerY(), y = items->position().y;
        // The exchange keeps this height for the next frame, so a move from 2.0 to 2.3 gives 0.3.
        // `offsetY` itself is not capped by `maxDragStep`, so a glide begins with the full step.
        offsetY = endY - std::exchange(startY, endY);
        items->setY(moveTowards(y, y + offsetY, maxDragStep));
    } else if (input().pointerUp && std::exchange(moved, false)) {
        released = true;
    }
    if (released) glide();
}

void VerticalScroll::glide() {
    float y = items->position().y + offsetY;
    offsetY *= glideDecay;
    if (y < downLimitY)
        y = moveTowards(y, downLimitY, maxSettleStep);
    else if (y > upLimitY)
        y = moveTowards(y, upLimitY, maxSettleStep);
    else if (y == downLimitY || y == upLimitY)
        released = false;
    items->setY(y);
}
