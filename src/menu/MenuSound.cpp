/*
 * Flips the music and sound switches and saves them; music also starts or stops at once.
 */
#include "menu/MenuSound.h"

#include "ui/PlaySounds.h"
#include "ui/SoundSwitches.h"

namespace {

void toggle(bool& on) {
    on = !on;
    // Saves both switches, whichever one changed.
    SoundSwitches{PlaySounds::soundOn, PlaySounds::musicOn}.save();
}

}  // namespace

void toggleMusic() {
    toggle(PlaySounds::musicOn);
    if (PlaySounds::musicOn)
        PlaySounds::Play_BackgroundMusic_Menu();
    else
        PlaySounds::Stop_BackgroundMusic_Menu();
}

void toggleSound() { toggle(PlaySounds::soundOn); }
