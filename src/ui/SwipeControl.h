#pragma once

#include <array>
#include <span>

#include "engine/core/Component.h"

/// Turns vertical drags, the wheel and the arrow keys into a scroll position over the items of one list, in real time.
class SwipeControl : public Component {
public:
    static void describe(Type<SwipeControl>& type);

    /// Completes the configuration; it runs by itself soon after the start unless `skipAutoSetup` is set.
    void Setup();
    void SetMouseRect(Rect rect) { mouseRect = rect; }
    /// Makes the halves of a rectangle the two click zones.
    void CalculateEdgeRectsFromMouseRect(Rect rect);
    void CalculateEdgeRectsFromMouseRect() { CalculateEdgeRectsFromMouseRect(mouseRect); }
    void SetEdgeRects(Rect left, Rect right);

    static float GetAvgValue(std::span<const float> values);
    static void FillArrayWithValue(std::span<float> values, float value);

    bool skipAutoSetup = false, allowInput = true;
    /// A click in one of the two zones steps by one item.
    bool clickEdgeToSwitch = true;
    /// The pointer's travel that moves the list by one item.
    float partWidth = 0;
    int startValue = 0, maxValue = 0;
    /// The index the list rests on, or glides to.
    int currentValue = 0;
    /// The scroll position, in items.
    float smoothValue = 0;
    /// Items a second.
    float maxSpeed = 20;
    /// A drag begins only inside `mouseRect`.
    Rect mouseRect, leftEdgeRectForClickSwitch, rightEdgeRectForClickSwitch;
    /// From the space of these rectangles to the screen.
    Mat4 matrix{1};
    /// A drag owns the pointer in this frame.
    bool touched = false;

private:
    virtual bool gateOpen() const = 0;
    virtual bool inputAllowed() const { return allowInput; }

    void onStart() override;
    void onUpdate() override;
    Routine setUpLater();
    void followPointer();
    void click(Vec2 pointer);
    void swipe();
    void followWheelAndKeys();
    Vec2 pointerInInputSpace() const;
    void restOn(int index);

    float partFactor = 1;
    /// From a press inside `mouseRect` to the next release that the controller sees.
    bool mouseStartArea = false;
    Vec2 mStartPos{0};
    float smoothStartPos = 0;
    /// The positions of a drag's last frames, newest first.
    std::array<float, 5> prevSmoothValue{};
    float realtimeStamp = 0, xVelocity = 0;
    /// Parts of a notch, which a touch pad sends, that have not yet made a step.
    float wheel_ = 0;
};

/// Gives each list's controller class a gate of its own.
template <class Self>
class GatedSwipeControl : public SwipeControl {
public:
    static void describe(Type<Self>& type) { type.template base<SwipeControl>(); }

    /// While it is false the list stands still.
    static inline bool controlEnabled = false;

private:
    bool gateOpen() const override { return controlEnabled; }
};

class SwipeControlCustomizationHats : public GatedSwipeControl<SwipeControlCustomizationHats> {
public:
    /// Class-wide here, for the shop tutorial.
    static inline bool allowInput = true;

private:
    bool inputAllowed() const override { return allowInput; }
};

class SwipeControlCustomizationShirts : public GatedSwipeControl<SwipeControlCustomizationShirts> {};
class SwipeControlCustomizationBackPacks : public GatedSwipeControl<SwipeControlCustomizationBackPacks> {};
class SwipeControlCustomization : public GatedSwipeControl<SwipeControlCustomization> {};
class SwipeControlFreeCoins : public GatedSwipeControl<SwipeControlFreeCoins> {};
class SwipeControlShop : public GatedSwipeControl<SwipeControlShop> {};
class SwipeControlPowerUps : public GatedSwipeControl<SwipeControlPowerUps> {};
class SwipeControlLanguages : public GatedSwipeControl<SwipeControlLanguages> {};
class SwipeControlSettingsTabs : public GatedSwipeControl<SwipeControlSettingsTabs> {};
class SwipeControlLeaderboard : public GatedSwipeControl<SwipeControlLeaderboard> {};
