#pragma once

#include <string>

#include "engine/core/Component.h"

class Camera;

/// What an interface element may be told by an input module.
enum class UiEvent {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    UpdateSelected,
    Select,
    Deselect,
    Move,
    Submit,
    Cancel,
};

/// One pointer as an input module follows it from press to release.
struct PointerEventData {
    Vec2 position{0}, delta{0}, pressPosition{0}, scrollDelta{0};
    /// What lies under the pointer now.
    Ref<Object> currentHit;
    Ref<Object> pointerEnter, pointerPress, rawPointerPress, pointerDrag, pressHit;
    /// What the last press went to, for counting clicks.
    Ref<Object> lastPress;
    bool eligibleForClick = false, dragging = false, useDragThreshold = true, used = false;
    int clickCount = 0;
    float clickTime = -1;

    bool isPointerMoving() const { return delta != Vec2(0); }
};

/// An interface element that takes some kinds of event. Events that go "up the hierarchy" stop at the first object,
/// from the one hit upward, with a handler that takes them.
class UiHandler : public Component {
public:
    virtual bool takes(UiEvent kind) const = 0;
    /// `pointer` is there for pointer events, `direction` for a move.
    virtual void handle(UiEvent kind, PointerEventData* pointer, Vec2 direction) = 0;

    /// The object, from `target` upward, whose handler takes `kind`; or none.
    static Object* handlerAbove(Object* target, UiEvent kind);
    /// Sends to that object and says which it was.
    static Object* sendUp(Object* target, UiEvent kind, PointerEventData* pointer = nullptr, Vec2 direction = Vec2(0));
    /// Sends to `target` alone; false when it takes no such event.
    static bool send(Object* target, UiEvent kind, PointerEventData* pointer = nullptr, Vec2 direction = Vec2(0));
};

/// The interface's event system: the selection, and the input module on the same object that it runs each frame.
class EventSystem : public Component {
public:
    static void describe(Type<EventSystem>& type);
    static EventSystem* current() { return instance.get(); }

    Object* currentSelected() const { return selected.get(); }
    Object* firstSelected() const { return firstSelectedGameObject.get(); }
    /// Tells the old selection and the new.
    void setSelected(Object* object);
    /// The interface element under a screen point, seen by `eventCamera`, or the main camera.
    Object* raycast(Vec2 screenPoint) const;

    bool sendNavigationEvents = true;
    /// Pixels a press must travel before it drags.
    float pixelDragThreshold = 10;
    Ref<Object> firstSelectedGameObject;
    Ref<Camera> eventCamera;

private:
    void onAwake() override;
    void onUpdate() override;
    void onDestroy() override;

    static inline Ref<EventSystem> instance;
    Ref<Object> selected;
    bool moduleActive = false;
};
