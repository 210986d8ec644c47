/*
 * Passes animation events on to the animator of the enemy's body, mostly as changes of its
 * `changeSide` and `Land` flags.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Type.h"

/// Receives clip events for the enemy whose body is its first child.
class BabunAnimationEvents : public Component {
public:
    static void describe(Type<BabunAnimationEvents>& type) {
        type.method("startPatrolRight", &BabunAnimationEvents::startPatrolRight)
            .method("startPatrolLeft", &BabunAnimationEvents::startPatrolLeft)
            .method("landBaboon", &BabunAnimationEvents::landBaboon)
            .method("startJumpBaboon", &BabunAnimationEvents::startJumpBaboon);
    }

private:
    // Looked up afresh at each event, so the body must stay the first child and carry an
    // `Animator`.
    Animator& anim() const { return object().child(0).get<Animator>(); }

    void startPatrolRight() { anim().setBool("changeSide", true); }
    void startPatrolLeft() { anim().setBool("changeSide", false); }
    void landBaboon() { anim().setBool("Land", true); }
    // `Land` stays false from here until `landBaboon` sets it again.
    void startJumpBaboon() {
        anim().play("Jump");
        anim().setBool("Land", false);
    }
};
