/*
 * Keeps two positions: `currentValue`, the whole item to rest on, and `smoothValue`, where the
 * list is now. While a drag lasts it writes `smoothValue` directly, and in other frames
 * `smoothValue` glides towards `currentValue`. Clicks, swipes, the wheel and keys choose the item
 * through `restOn`. `Setup` has to run before drags are measured rightly, either by itself after a
 * short delay or called by the owner.
 */
#include "ui/SwipeControl.h"

#include <algorithm>
#include <numeric>

#include "engine/Engine.h"
#include "ui/ScreenRect.h"

namespace {

constexpr float autoSetupDelay = 0.2f, smoothTime = 0.3f;
/// In items: how far a drag goes past either end, and how far a swipe must reach to leave its item.
constexpr float overscroll = 0.12f, smoothDragOffset = 0.2f;
/// A shorter drag is a click.
constexpr float clickDistance = 5;

}  // namespace

void SwipeControl::describe(Type<SwipeControl>& type) {
    type.field("skipAutoSetup", &SwipeControl::skipAutoSetup)
        .field("allowInput", &SwipeControl::allowInput)
        .field("clickEdgeToSwitch", &SwipeControl::clickEdgeToSwitch)
        .field("partWidth", &SwipeControl::partWidth)
        .field("startValue", &SwipeControl::startValue)
        .field("currentValue", &SwipeControl::currentValue)
        .field("maxValue", &SwipeControl::maxValue)
        .field("maxSpeed", &SwipeControl::maxSpeed)
        .field("mouseRect", &SwipeControl::mouseRect)
        .field("leftEdgeRectForClickSwitch", &SwipeControl::leftEdgeRectForClickSwitch)
        .field("rightEdgeRectForClickSwitch", &SwipeControl::rightEdgeRectForClickSwitch);
}

void SwipeControl::onStart() {
    if (clickEdgeToSwitch && !inputAllowed())
        logDebug("You have enabled clickEdgeToSwitch, but it will not work because allowInput is disabled!");
    start(setUpLater());
}

Routine SwipeControl::setUpLater() {
    co_await wait(autoSetupDelay);
    // Tested after the wait, so the owner may still set the flag during the delay.
    if (!skipAutoSetup) Setup();
}

void SwipeControl::Setup() {
    // Turns pointer travel into items: with a `partWidth` of 200, a drag of 100 is half an item. A
    // width of zero gives 0 instead of a division by zero, and drags then leave the list in place.
    partFactor = partWidth > 0 ? 1 / partWidth : 0;
    // Takes the old `currentValue` before the next line replaces it. If the two differ, the list
    // glides from the old item to `startValue`.
    smoothValue = static_cast<float>(currentValue);
    currentValue = startValue;
    if (leftEdgeRectForClickSwitch.min == Vec2(0) && leftEdgeRectForClickSwitch.max == Vec2(0))
        CalculateEdgeRectsFromMouseRect();
    // A zero matrix has no inverse, which `pointerInInputSpace` needs.
    if (matrix == Mat4(0)) matrix = Mat4(1);
}

void SwipeControl::CalculateEdgeRectsFromMouseRect(Rect rect) {
    const float middle = rect.centre().x;
    SetEdgeRects({rect.min, {middle, rect.max.y}}, {{middle, rect.min.y}, rect.max});
}

void SwipeControl::SetEdgeRects(Rect left, Rect right) {
    leftEdgeRectForClickSwitch = left;
    rightEdgeRectForClickSwitch = right;
}

// Needs at least one value, as it divides by their number.
float SwipeControl::GetAvgValue(std::span<const float> values) {
    return std::accumulate(values.begin(), values.end(), 0.f) / static_cast<float>(values.size());
}

void SwipeControl::FillArrayWithValue(std::span<float> values, float value) { std::ranges::fill(values, value); }

void SwipeControl::onUpdate() {
    if (!gateOpen()) return;
    touched = false;
    if (inputAllowed()) {
        if (input().pointerHeld || input().pointerUp)
            followPointer();
        else
            followWheelAndKeys();
    }
    // The stamp is renewed during drags too, so the glide after a release does not count the time
    // the drag took.
    const float elapsed = Time::real() - std::exchange(realtimeStamp, Time::real());
    if (!touched && elapsed > 0)
        smoothValue =
            smoothDamp(smoothValue, static_cast<float>(currentValue), xVelocity, smoothTime, maxSpeed, elapsed);
}

Vec2 SwipeControl::pointerInInputSpace() const { return glm::inverse(matrix) * glm::vec4(input().pointer, 0, 1); }

void SwipeControl::followPointer() {
    const Vec2 pointer = pointerInInputSpace();
    if (input().pointerDown && holdsPixel(mouseRect, pointer)) mouseStartArea = true;
    if (!mouseStartArea) return;
    touched = true;

    if (input().pointerDown) {
        mStartPos = pointer;
        // Holds the sum of position and scaled pointer height, so the list does not jump at the
        // press. With a `partWidth` of 100, a press at height 300 on position 2 gives 5, and at
        // height 250 the position is 5 - 2.5 = 2.5.
        smoothStartPos = smoothValue + partFactor * pointer.y;
        // Wipes out the last drag's positions, which would distort this one's momentum.
        FillArrayWithValue(prevSmoothValue, smoothValue);
    }
    smoothValue =
        std::clamp(smoothStartPos - pointer.y * partFactor, -overscroll, static_cast<float>(maxValue) + overscroll);
    if (input().pointerUp) {
        // Compares only the press and the release, whatever path lay between them.
        if (glm::distance(mStartPos, pointer) < clickDistance)
            click(pointer);
        else
            swipe();
        mouseStartArea = false;
    }
    std::shift_right(prevSmoothValue.begin(), prevSmoothValue.end(), 1);
    prevSmoothValue.front() = smoothValue;
}

void SwipeControl::click(Vec2 pointer) {
    if (!clickEdgeToSwitch) return;
    if (holdsPixel(leftEdgeRectForClickSwitch, pointer))
        restOn(currentValue - 1);
    else if (holdsPixel(rightEdgeRectForClickSwitch, pointer))
        restOn(currentValue + 1);
}

void SwipeControl::swipe() {
    // The history does not hold this frame yet. With 1.0 to 1.4 in steps of 0.1 behind it and the
    // list now at 1.5, the average is 1.2, the momentum 0.3 and the prediction 1.8, so a list
    // resting on 1 goes to 2.
    const float momentum = smoothValue - GetAvgValue(prevSmoothValue);
    const float prediction = smoothValue + momentum;
    if (std::abs(static_cast<float>(currentValue) - prediction) <= smoothDragOffset) return;
    restOn(static_cast<int>(std::lrint(prediction)));
    xVelocity = momentum;
}

void SwipeControl::followWheelAndKeys() {
    if (holdsPixel(mouseRect, pointerInInputSpace())) wheel_ += input().wheel;
    // The cast drops the fraction towards zero in both directions, and the rest is kept: three
    // turns of 0.4 make 1.2, one step now and 0.2 left over.
    const int notches = static_cast<int>(wheel_);
    wheel_ -= static_cast<float>(notches);
    if (const int steps = notches + input().keyDown(Key::Up) - input().keyDown(Key::Down)) restOn(currentValue + steps);
}

// `maxValue` must not be negative, since the clamp needs its bounds in order.
void SwipeControl::restOn(int index) { currentValue = std::clamp(index, 0, maxValue); }
