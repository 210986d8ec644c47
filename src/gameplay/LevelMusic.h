#pragma once

#include "ui/PlaySounds.h"

/// If music is on, it takes over from the jingle of a run that failed.
inline void startLevelMusic() {
    playMusic(PlaySounds::Play_BackgroundMusic_Gameplay);
    playMusic(PlaySounds::Stop_Level_Failed_Popup);
}
