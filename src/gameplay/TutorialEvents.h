#pragma once

#include "engine/core/Component.h"

/// A trigger on the tutorial's track that stops the game, gives the hero a move and explains it. The first of the
/// digits 1, 2 and 3 in its name chooses the lesson: jump, glide or swoop.
class TutorialEvents : public Component {
public:
    /// "Collider placed": lets a tap on a whole tutorial screen close it.
    static inline bool postavljenCollider = false;

    void onTriggerEnter(Collider2D& other) override;

private:
    void onStart() override;
};
