#pragma once

#include "engine/scene/Type.h"
#include "gameplay/MonkeyController2D.h"

/// A liana, and the receiver of its swing's events.
class LianaAnimationEvent : public Component {
public:
    static void describe(Type<LianaAnimationEvent>& type) {
        type.field("lijanaTarget", &LianaAnimationEvent::lijanaTarget)
            .method("OtkaciMajmuna", &LianaAnimationEvent::OtkaciMajmuna)
            .method("rearm", &LianaAnimationEvent::rearm);
    }

    /// "Liana target": the point that the hero follows.
    Ref<Object> lijanaTarget;

private:
    /// "Unhook the monkey", at the end of the swing.
    void OtkaciMajmuna() {
        constexpr float swingSeconds = 0.6f;
        after(swingSeconds, [] { MonkeyController2D::Instance()->OtkaciMajmuna(); });
    }
    /// The grab switches the trigger off, and the liana's chunk will be laid again.
    void rearm() { get<Collider2D>().setEnabled(true); }
};
