/*
 * Shifts a list item sideways as it nears the vertical centre of the view, while the
 * VerticalScroll two levels up allows scrolling.
 */
#include "shop/legacy/ItemIndent.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "shop/legacy/VerticalScroll.h"

namespace {

constexpr float reach = 2.5f, maxIndent = 0.5f, maxStep = 1;

}  // namespace

void ItemIndent::onStart() {
    parentScript = object().up(2).get<VerticalScroll>();
    centerOfScreen = Camera::main().view().centre().y;
    startPosX = object().position().x;
    logDebug(fmt::format("CenterOfScreen:{}", centerOfScreen));
}

void ItemIndent::onUpdate() {
    if (!parentScript->canScroll) return;
    const Vec3 place = object().position();
    // With the centre at 0 and a height of 0.2, the target is startPosX + 0.3. The clamp keeps the
    // indent between 0 and 0.5.
    const float target = std::abs(place.y - centerOfScreen) <= reach ? startPosX + maxIndent - place.y : startPosX;
    object().setX(std::clamp(moveTowards(place.x, target, maxStep), startPosX, startPosX + maxIndent));
}
