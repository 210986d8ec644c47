/*
 * Copies the stored switches into class-wide flags on awake, and outlives scene changes.
 */
#include "ui/SoundManager.h"

#include "ui/SoundSwitches.h"

void SoundManager::onAwake() {
    object().setName("SoundManager");
    object().keepAcrossScenes();
    const SoundSwitches switches = SoundSwitches::loadOrCreate();
    soundOn = switches.sound;
    musicOn = switches.music;
}
