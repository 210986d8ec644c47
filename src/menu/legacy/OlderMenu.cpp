#include "menu/legacy/OlderMenu.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "menu/MenuSound.h"
#include "ui/Pin.h"
#include "ui/PlaySounds.h"

std::string OlderMenu::RaycastFunction(Vec2 screenPoint) { return Camera::main().pickName(screenPoint); }

// The on-picture is taken from the button itself, so a SwitchButton must be built before
// showPicture first replaces that sprite. The initialisers also rely on object being declared
// ahead of the pictures.
OlderMenu::SwitchButton::SwitchButton(std::string_view name, std::string_view offName)
    : object(sceneObject(name)),
      onPicture(object->get<SpriteRenderer>().sprite),
      offPicture(sceneObject(offName).get<SpriteRenderer>().sprite) {}

void OlderMenu::SwitchButton::showPicture(bool on) const {
    object->get<SpriteRenderer>().sprite = on ? onPicture : offPicture;
}

void OlderMenu::pinCorners(const std::array<std::string_view, 4>& holders, float z) {
    constexpr std::array corners{Edge::TopLeft, Edge::TopRight, Edge::BottomLeft, Edge::BottomRight};
    // Names and corners are matched by index, so the order of the names decides where each holder
    // goes.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        Object& holder = sceneObject(holders[i]);
        holder.setPosition({0, 0, z});
        pinToScreen(holder, Camera::main(), corners[i]);
    }
}

void OlderMenu::startSound() const {
    // Music that is already playing is left alone rather than started again from the beginning.
    if (!PlaySounds::isPlaying(PlaySounds::BackgroundMusic_Menu)) playMusic(PlaySounds::Play_BackgroundMusic_Menu);
    dugmeMuzika.showPicture(PlaySounds::musicOn);
    dugmeSound.showPicture(PlaySounds::soundOn);
}

void OlderMenu::switchMusic() {
    toggleMusic();
    // The switch has flipped by now, so the click belongs to turning music on; turning it off is
    // silent.
    if (PlaySounds::musicOn) playIfStoredOn(PlaySounds::Play_Button_MusicOn);
}

void OlderMenu::switchSound() {
    toggleSound();
    playSound(PlaySounds::Play_Button_SoundOn);
}

void OlderMenu::playIfStoredOn(void (*sound)()) {
    // A missing key reads as 0 and keeps the click silent.
    if (store().getInt("soundOn", 0) == 1) sound();
}
