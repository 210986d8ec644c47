/*
 * Two buttons that choose a picture from HoverButton's `over`, the first also from its own `on`.
 * The base class asks for it in UpdateImage, so a change of either shows only after that call.
 */
#pragma once

#include "engine/scene/Type.h"
#include "ui/legacy/HoverButton.h"

/// A switch: every click flips `on`.
class GUIT_Button : public HoverButton {
public:
    static void describe(Type<GUIT_Button>& type) {
        type.base<HoverButton>()
            .field("t_on", &GUIT_Button::t_on)
            .field("t_off", &GUIT_Button::t_off)
            .field("t_on_over", &GUIT_Button::t_on_over)
            .field("t_off_over", &GUIT_Button::t_off_over)
            .field("on", &GUIT_Button::on)
            .method("UpdateState", &GUIT_Button::UpdateState);
    }

    void OnClick() override {
        // Flipped before the base class sends the message, so a receiver that reads `on` finds the
        // new state.
        on = !on;
        HoverButton::OnClick();
        UpdateImage();
    }

    // Sets the switch without sending the callback, so its receiver can call this without starting
    // another message.
    void UpdateState(bool value) {
        on = value;
        UpdateImage();
    }

    Sprite t_on, t_off, t_on_over, t_off_over;
    bool on = false;

private:
    const Sprite& picture() const override { return over ? (on ? t_on_over : t_off_over) : (on ? t_on : t_off); }
};

/// A plain button.
class GUIT_Button_Simple : public HoverButton {
public:
    static void describe(Type<GUIT_Button_Simple>& type) {
        type.base<HoverButton>()
            .field("text", &GUIT_Button_Simple::text)
            .field("text_over", &GUIT_Button_Simple::text_over);
    }

    /// Its pictures.
    Sprite text, text_over;

private:
    const Sprite& picture() const override { return over ? text_over : text; }
};
