#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

/// A sprite on a `ScreenElement` that changes under the pointer, and reports a click by a message.
class HoverButton : public Component {
public:
    static void describe(Type<HoverButton>& type);

    void OnOver();
    void OnOut();
    virtual void OnClick();
    void UpdateImage();

    Color labelColor;
    Ref<Object> callbackObject;
    std::string callback;
    bool over = false;

private:
    virtual const Sprite& picture() const = 0;

    void onAwake() override;
    void onUpdate() override;
};
