#pragma once

#include <string>

#include "ui/legacy/UiEvents.h"

/// A button of an interface run by the event system: it grows under the pointer, shrinks while pressed, shows its
/// child "Highlight" while selected, hands the selection on to its neighbours, and sends a message when clicked or
/// submitted.
class UiSelectable : public UiHandler {
public:
    static void describe(Type<UiSelectable>& type);

    bool takes(UiEvent kind) const override;
    void handle(UiEvent kind, PointerEventData* pointer, Vec2 direction) override;

    Ref<Object> up, down, left, right;
    Ref<Object> callbackObject;
    std::string callback;
    /// The pointer is over it.
    bool hovered = false;
    /// Of the last click: 2 for a double click.
    int clickCount = 0;

private:
    void onAwake() override;
    void showScale();

    Vec3 restScale{1};
    bool pressed = false;
};
