#pragma once

#include <string>

#include "engine/core/Component.h"

/// Makes whatever is pressed smaller and darker until it is released.
class ButtonsScript : public Component {
public:
    /// The name of the object under a screen point, or "".
    static std::string RaycastFunct(Vec2 v);
    /// `Onoff` 1 gives the button its pressed look; any other value takes it away.
    void AnimateButton(Object& btn, int Onoff);

    /// The name under the last press.
    std::string clickedOn;

private:
    void onUpdate() override;

    Ref<Object> pressed_;
    /// The pressed object's own colour and scale.
    Color save;
    Vec3 scaleSave{1};
};
