#pragma once

#include <map>
#include <string>

#include "ui/legacy/UiEvents.h"

/// A cursor that the arrow keys move over the interface and that Enter clicks with.
class FlyMouse : public Component {
public:
    static void describe(Type<FlyMouse>& type);
    static FlyMouse* Instance() { return instance.get(); }

    /// Moves the cursor's picture by interface units, within the area.
    void UpdateMousePosition(float delta_x, float delta_y);
    /// In screen pixels: the interface is laid out for a screen 1920 wide.
    Vec2 GetMousePosition() const;

    /// The area, from its lower left corner, in interface units.
    Vec2 size{1920, 1080};
    /// The cursor's picture, placed from the area's lower left corner.
    Ref<Object> mouserTarget;

private:
    void onAwake() override;

    static inline Ref<FlyMouse> instance;
};

/// An input module for the event system: touches, and then either the real mouse or the flying cursor. The arrow
/// keys also move the selection, and Enter and the back key submit and cancel.
class FlyMouseInputModule : public Component {
public:
    enum class MouseType { StandardMouse, FlyMouse };

    static void describe(Type<FlyMouseInputModule>& type);

    // What the event system calls.
    void ActivateModule();
    void DeactivateModule();
    void UpdateModule();
    void Process();
    bool IsModuleSupported() const { return true; }
    bool ShouldActivateModule() const { return enabled() && object().active(); }

    /// The pointer's data for the flying cursor, or the real mouse's.
    PointerEventData& GetBaseEventData();
    Object* CurrentFocusedObject() const { return currentFocusedObject.get(); }
    /// Enter and exit for a pointer that has moved.
    void ProcessFlyMove(PointerEventData& pointer);

    float flyFact = 1;
    MouseType mouseType = MouseType::FlyMouse;
    float m_InputActionsPerSecond = 10, m_RepeatDelay = 0.5f;

private:
    void onApplicationPause(bool paused) override { hasFocus = !paused; }

    /// The axes, whose key's first frame counts as a full step.
    Vec2 rawMoveVector() const;
    bool processTouches();
    void processFlyMouse();
    void processMouse();
    void press(PointerEventData& pointer);
    void release(PointerEventData& pointer, bool isTouch);
    void processDrag(PointerEventData& pointer);
    bool sendMoveEvent();
    void sendSubmitAndCancel();
    Object* raycast(PointerEventData& pointer) const;

    Vec2 lastMoustPosition{0}, currentMousePosition{0};
    PointerEventData* currentInputPointerEvent = nullptr;
    Ref<Object> currentFocusedObject;
    int mConsecutiveMoveCount = 0;
    Vec2 mLastMoveVector{0};
    float mPrevActionTime = 0;
    bool hasFocus = true, flyMouseEventDataMade = false;
    PointerEventData flyMouseEventData, mouseEventData;
    std::map<int, PointerEventData> touchData;
};
