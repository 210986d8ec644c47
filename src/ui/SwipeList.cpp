/*
 * Sets up a controller for a column of items and turns its scroll position into world positions.
 * `moveToScene` comes first, then `configure`, which also works out the spacing that `place` uses
 * in each later frame.
 */
#include "ui/SwipeList.h"

#include "engine/Engine.h"
#include "ui/SceneIndex.h"

namespace {

constexpr float mapWardrobeX = -33.5f, mapShopDrop = 94.2f;
}  // namespace

void SwipeList::describe(Type<SwipeList>& type) {
    type.field("obj", &SwipeList::obj)
        .field("minXPos", &SwipeList::minXPos)
        .field("maxXPos", &SwipeList::maxXPos)
        .field("xPosReal", &SwipeList::xPosReal);
}

void SwipeList::moveToScene() {
    if (kind_ == Kind::Menu || Scenes::index() == SceneIndex::mainMenu) return;
    xPosReal = mapWardrobeX;
    minXPos -= mapShopDrop;
    maxXPos -= mapShopDrop;
}

void SwipeList::configure(SwipeControl& control) {
    // A list of one item, or none, stands still.
    const int last = std::max(static_cast<int>(obj.size()) - 1, 0);
    // At least 1, because the pixel width and the spacing are divided by it.
    const int steps = std::max(last, 1);
    const bool leftHalf = kind_ == Kind::Wardrobe || kind_ == Kind::Template;

    // `Setup` is called below; a later automatic run would put the list back on its start item.
    control.skipAutoSetup = true;
    control.clickEdgeToSwitch = false;
    control.SetMouseRect({Vec2(0), Vec2(Screen::width() / (leftHalf ? 2 : 1), Screen::height())});
    control.maxValue = last;
    // With five items a menu list starts at 3, a template at 0 and the others at 4.
    control.startValue = kind_ == Kind::Template ? 0 : kind_ == Kind::Menu ? steps - 1 : last;
    control.currentValue = control.startValue;
    const int pixelsPerItem = Screen::width() / steps;
    control.partWidth = static_cast<float>(pixelsPerItem);
    control.Setup();

    xDist = maxXPos - minXPos;
    swipeSmoothFactor = 1.f / static_cast<float>(steps);
}

void SwipeList::place(const SwipeControl& control) const {
    // Except for the template, item `last - scroll` is at rest. With five items, length 115 and
    // `minXPos` 0 the spacing is 28.75: scroll 4 puts item 0 at -115, and scroll 3 puts item 1
    // there.
    const float spacing = xDist * swipeSmoothFactor, scroll = control.smoothValue;
    float index = 0;
    for (const Ref<Object>& item : obj) {
        if (kind_ == Kind::Template)
            item->setXY({xPosReal - std::min(std::abs(index - scroll), 1.f), minXPos + (scroll - index) * spacing});
        else
            item->setXY(
                {kind_ == Kind::Wardrobe ? xPosReal : item->position().x, minXPos - (index + scroll) * spacing});
        ++index;
    }
}
