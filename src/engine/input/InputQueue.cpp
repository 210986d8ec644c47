/*
 * Collects window events through push() and replays them into one InputState a frame. beginFrame()
 * clears the marks that last one frame, applies events from the front of the queue until one has
 * to wait, then moves the made-up pinch and picks the viewer. An event that waits holds back all
 * those behind it, so their order is kept. stateFor() gives the viewer the live state and everyone
 * else the idle one.
 */
#include "engine/input/InputQueue.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace {

using Kind = platform::Event::Kind;
using Phase = Touch::Phase;

// Both made-up fingers share the id -1, so continuePinch tells them apart by their place in the
// list.
constexpr int mousePointer = 0, pinchFinger = -1;
/// As fractions of the screen's height: how far each finger starts from the pointer, and how far a notch moves it.
constexpr float pinchReach = 0.3f, pinchPerNotch = 0.03f;
// At a quarter notch a frame, one notch takes four frames, and the longest backlog of 6 takes 24.
constexpr float notchesPerFrame = 0.25f, mostNotches = 6;

}  // namespace

void InputQueue::push(platform::Event event, Vec2 position) {
    // A wheel event carries its notches in y, which the position must not overwrite.
    if (event.kind != Kind::Wheel) {
        event.x = position.x;
        event.y = position.y;
    }
    events_.push_back(std::move(event));
}

void InputQueue::releaseAll() {
    // Cleared first, or the releases queued below would be lost. Those go through the queue so
    // that they show as ended touches and released buttons, while held keys are dropped at once
    // without a keyUp.
    events_.clear();
    for (const Touch& touch : state_.touches)
        if (touch.id != pinchFinger) push({.kind = Kind::PointerUp, .pointer = touch.id}, touch.position);
    for (const MouseButton button : {MouseButton::Right, MouseButton::Middle})
        if (state_.mouseHeld(button))
            push({.kind = Kind::PointerUp, .pointer = mousePointer, .button = button}, state_.mouse);
    state_.keysHeld = 0;
}

void InputQueue::beginFrame(Vec2 screenSize) {
    std::erase_if(state_.touches, [](const Touch& touch) { return touch.phase == Phase::Ended; });
    // Leaving out the delta sets it back to zero.
    for (Touch& touch : state_.touches) touch = {touch.id, Phase::Stationary, touch.position};
    state_.pointerDown = state_.pointerUp = false;
    state_.keysDown = state_.keysUp = 0;
    state_.buttonsDown = state_.buttonsUp = 0;
    state_.wheel = 0;
    state_.typed.clear();

    while (!events_.empty() && apply(events_.front())) events_.pop_front();
    continuePinch(screenSize);

    // Fixed for the frame, so the tap that closes a dialog does not also reach the game.
    viewer_ = captures.empty() ? nullptr : captures.back();
    if (!viewer_) {
        // Copied only while the game is the viewer, so behind a dialog the game's pointer stays
        // where it was.
        idle_.pointer = state_.pointer;
        idle_.mouse = state_.mouse;
    }
}

bool InputQueue::apply(const platform::Event& event) {
    const std::uint32_t key = InputState::bit(event.key);
    switch (event.kind) {
        case Kind::KeyDown:
            // One key changes at most once a frame: down, up, down takes three frames. A press
            // also waits behind typed text, as text waits behind a press, so a frame never mixes
            // the two in an unknown order.
            if ((state_.keysDown | state_.keysUp) & key || !state_.typed.empty()) return false;
            state_.keysDown |= key;
            state_.keysHeld |= key;
            return true;
        case Kind::KeyUp:
            if (state_.keysDown & key) return false;
            // Only a held key can come up, so the real release that follows releaseAll is passed
            // over.
            state_.keysUp |= state_.keysHeld & key;
            state_.keysHeld &= ~key;
            return true;
        case Kind::Text:
            if (state_.keysDown) return false;
            if (textEntry) state_.typed += event.text;
            return true;
        case Kind::Wheel:
            state_.wheel += event.y;
            notches_ = std::clamp(notches_ + event.y, -mostNotches, mostNotches);
            return true;
        default:
            if (event.pointer == mousePointer && event.button != MouseButton::Left) return applyButton(event);
            // The touch goes first, and while it waits the button must not change. applyButton in
            // turn never refuses the left button, so a touch is not applied twice.
            return applyPointer(event) && (event.pointer != mousePointer || applyButton(event));
    }
}

bool InputQueue::applyButton(const platform::Event& event) {
    const std::uint32_t button = InputState::bit(event.button);
    const bool left = event.button == MouseButton::Left;
    switch (event.kind) {
        case Kind::PointerDown:
            // The left button has waited with its touch already.
            if (!left && (state_.buttonsDown | state_.buttonsUp) & button) return false;
            state_.buttonsDown |= button & ~state_.buttonsHeld;
            state_.buttonsHeld |= button;
            break;
        case Kind::PointerUp:
            if (!left && state_.buttonsDown & button) return false;
            state_.buttonsUp |= state_.buttonsHeld & button;
            state_.buttonsHeld &= ~button;
            break;
        default: break;
    }
    state_.mouse = {event.x, event.y};
    return true;
}

bool InputQueue::applyPointer(const platform::Event& event) {
    std::vector<Touch>& touches = state_.touches;
    const Vec2 position{event.x, event.y};
    const auto touch =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.id == event.pointer; });

    if (touch == touches.end()) {
        if (event.kind == Kind::PointerDown) {
            // Waits so that pointerDown and pointerUp are not both set in one frame.
            if (state_.pointerUp) return false;
            touches.push_back({event.pointer, Phase::Began, position});
            if (state_.pointerHeld) return true;
            primaryTouch_ = event.pointer;
            state_.pointerDown = state_.pointerHeld = true;
        }
        // Reached by the press that takes the pointer and by events without a touch, such as a
        // hovering mouse. The latter leave the pointer alone while it is held or was released in
        // this frame, so pointerUp keeps its place.
        if (state_.pointerDown ? event.pointer == primaryTouch_ : !state_.pointerHeld && !state_.pointerUp)
            state_.pointer = position;
        return true;
    }

    // If a press, a move and a release arrive together, frame 1 shows Began, and frame 2 shows
    // Ended with the move in its delta.
    if (touch->phase == Phase::Began || touch->phase == Phase::Ended) return false;
    touch->delta += position - touch->position;
    touch->position = position;
    if (touch->delta != Vec2(0)) touch->phase = Phase::Moved;
    // Once the primary finger lifts, pointerHeld is false and a remaining finger does not take
    // over the pointer.
    const bool primary = state_.pointerHeld && touch->id == primaryTouch_;
    if (primary) state_.pointer = position;
    if (event.kind == Kind::PointerUp) {
        touch->phase = Phase::Ended;
        if (primary) state_.pointerHeld = false;
        state_.pointerUp |= primary;
    }
    return true;
}

void InputQueue::continuePinch(Vec2 screenSize) {
    std::vector<Touch>& touches = state_.touches;
    // On a screen 1000 high the fingers start 300 to each side of the pointer, and a notch moves
    // each by 30. They begin only in an empty list and end together, so they stay at places 0 and
    // 1.
    if (touches.empty() && notches_ != 0) {
        for (const float side : {-1.f, 1.f})
            touches.push_back({pinchFinger, Phase::Began, state_.pointer + Vec2(side * pinchReach * screenSize.y, 0)});
        return;
    }
    // A real press cancels the notches, which makes the step 0 and ends the pinch.
    if (state_.pointerHeld) notches_ = 0;
    if (touches.empty() || touches.front().id != pinchFinger) return;

    const float step = std::clamp(notches_, -notchesPerFrame, notchesPerFrame);
    notches_ -= step;
    const float travel = step * pinchPerNotch * screenSize.y;
    // Fingers that would meet end this pinch, and any notches left start a new one at full spread
    // in the next frame.
    const bool fingersMeet = touches[1].position.x - touches[0].position.x + 2 * travel <= 0;
    for (const int finger : {0, 1}) {
        Touch& touch = touches[finger];
        touch.phase = step == 0 || fingersMeet ? Phase::Ended : Phase::Moved;
        if (touch.phase == Phase::Moved) touch.delta = {finger == 0 ? -travel : travel, 0};
        touch.position += touch.delta;
    }
}

const InputState& InputQueue::stateFor(const InputCapture* viewer) const { return viewer == viewer_ ? state_ : idle_; }

const InputState& input() { return Runtime::current().input.stateFor(nullptr); }

InputCapture::InputCapture() { Runtime::current().input.captures.push_back(this); }
InputCapture::~InputCapture() { std::erase(Runtime::current().input.captures, this); }
const InputState& InputCapture::state() const { return Runtime::current().input.stateFor(this); }
