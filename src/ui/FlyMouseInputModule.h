#pragma once

#include <array>
#include <map>
#include <string>

#include "ui/EventSystem.h"

template <class T>
class Type;

/// The cursor that the arrow keys move: an image inside an area of the interface, laid out for a screen 1920 wide.
class FlyMouse : public Component {
public:
    static void describe(Type<FlyMouse>& type);
    static Ref<FlyMouse> Instance() { return instance; }

    /// Moves the cursor image by interface units, kept inside the area.
    void UpdateMousePosition(float delta_x, float delta_y);
    /// The cursor's place in screen pixels.
    Vec2 GetMousePosition() const;

    /// The area, from its lower-left corner.
    Vec2 size{1920, 1080};
    std::string mouserTarget;

private:
    void onAwake() override;

    static inline Ref<FlyMouse> instance;
    Ref<Object> cursor_;
    /// From the area's lower-left corner.
    Vec2 anchored_{0};
};

/// An input module with a third pointer beside touch and the mouse: the virtual cursor, moved by the navigation axes
/// and clicked with "Submit". The mouse is not a touch here: in the standard mode its three buttons press, click and
/// drag, and in the cursor's mode it is the cursor.
class FlyMouseInputModule : public InputModule {
public:
    enum class MouseType { StandardMouse, FlyMouse };

    static void describe(Type<FlyMouseInputModule>& type);

    void process() override;
    void update() override;
    void activate() override;
    void deactivate() override;

    /// The object under the real mouse, in the standard mode.
    Object* focusedObject() const { return currentFocusedObject.get(); }
    /// The base's move handling; nothing calls it.
    void ProcessFlyMove(PointerEvent& event) { processMove(event); }

    float flyFact = 1;
    MouseType mouseType = MouseType::FlyMouse;
    std::string m_HorizontalAxis = "Horizontal", m_VerticalAxis = "Vertical", m_SubmitButton = "Submit",
                m_CancelButton = "Cancel";

private:
    /// An axis's raw value, from its keys.
    float axis(const std::string& name) const;
    bool buttonDown(const std::string& name) const;
    bool buttonUp(const std::string& name) const;
    Vec2 rawMoveVector() const;
    bool processTouches();
    void processFlyMouse();
    void processMouse();
    /// A press or release of one of the mouse's buttons in this frame.
    void processMouseButton(PointerEvent& event);

    Vec2 lastMoustPosition{0}, currentMousePosition{0};
    PointerEvent* currentInputPointerEvent = nullptr;
    Ref<Object> currentFocusedObject;
    PointerEvent flyMouseEventData;
    /// The left, right and middle buttons.
    std::array<PointerEvent, 3> mouseEventData;
    std::map<int, PointerEvent> touchEvents;
};
