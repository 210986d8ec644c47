/*
 * Moves a popup's holder into view and out again around its animations. `open_` tells what was
 * last asked for and `raised_` where the holder stands, so each move up is matched by one move
 * down.
 */
#include "ui/Popup.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"

Popup& Popup::of(const Object& holder) {
    auto* own = holder.tryGet<Popup>();
    return own ? *own : holder.get<Popup>("AnimationHolderGlavni");
}

void Popup::open() {
    if (std::exchange(open_, true)) return;
    // Ends a `lowerLater` still waiting from `close`, which would otherwise lower the reopened
    // popup and run its callback.
    stopAllRoutines();
    if (!std::exchange(raised_, true)) object().setLocalPosition(object().localPosition() + Vec3(0, travel, 0));
    get<Animator>().play("OpenPopup");
}

void Popup::close(std::function<void()> lowered) {
    if (!std::exchange(open_, false)) return;
    get<Animator>().play("ClosePopup");
    start(lowerLater(std::move(lowered)));
}

void Popup::lower() {
    open_ = false;
    if (std::exchange(raised_, false)) object().setLocalPosition(object().localPosition() - Vec3(0, travel, 0));
}

// The animator starts over, closed, after its object has been inactive.
void Popup::onDisable() { lower(); }

Routine Popup::lowerLater(std::function<void()> lowered) {
    co_await waitRealTime(closingSeconds);
    lower();
    if (lowered) lowered();
}
