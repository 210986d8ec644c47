/*
 * Keeps the two switches in the store as 1 or 0.
 */
#include "ui/SoundSwitches.h"

#include "engine/core/Application.h"

namespace {

constexpr std::string_view soundKey = "soundOn";
constexpr std::string_view musicKey = "musicOn";

}  // namespace

SoundSwitches SoundSwitches::loadOrCreate() {
    // Only the sound key is tested. If it is missing, both defaults are written, even over a
    // stored music value.
    if (!store().has(soundKey)) SoundSwitches().save();
    return {.sound = store().getInt(soundKey) == 1, .music = store().getInt(musicKey) == 1};
}

void SoundSwitches::save() const {
    store().setInt(soundKey, sound ? 1 : 0);
    store().setInt(musicKey, music ? 1 : 0);
    store().save();
}
