#pragma once

#include "engine/core/Component.h"

/// The player's switches as they stood when the game started; PlaySounds has the present ones.
/// They are never stored again from here, which would undo a choice made in the menu since.
class SoundManager : public Component {
public:
    static inline bool soundOn = false;
    static inline bool musicOn = false;

private:
    void onAwake() override;
};
