/*
 * Fills a class-wide table of sounds from the children of one object, then plays them through
 * static operations that need no instance. On awake the object is kept across scenes, each slot
 * takes the audio source of its named child, and the player's stored switches are copied into the
 * class-wide flags. The operations end in `play` or `silence`, which pass over an empty slot.
 * Jumps, landings and whoops are picked at random, while the two smash sounds follow a counter.
 */
#include "ui/PlaySounds.h"

#include <initializer_list>

#include "engine/core/Random.h"
#include "ui/SoundSwitches.h"

namespace {

constexpr float slowestRunPitch = 0.9f;
constexpr float fastestRunPitch = 1.8f;
/// Each whoop is heard on one jump in this many.
constexpr int jumpsPerWhoop = 55;

// Sounds draw from the decoration's numbers, so that switching them off cannot change a run.
const PlaySounds::Source& oneOf(std::initializer_list<PlaySounds::Source*> sources) {
    // The upper bound has to be exclusive, since an index equal to the size would read past the
    // list. The list holds pointers to the class-wide slots, so the returned reference stays good
    // after the list is gone.
    return *sources.begin()[decorRandom().range(0, static_cast<int>(sources.size()))];
}

}  // namespace

void PlaySounds::onAwake() {
    // Pairs each slot with the name of its child. Several differ, as `Siljci` and "SpikesHit" do,
    // so a child can't be renamed without its entry here.
    static constexpr std::pair<Source*, const char*> children[] = {
        {&Button_MusicOn, "Button_MusicOn"},
        {&Button_SoundOn, "Button_SoundOn"},
        {&Button_Play, "Button_Play"},
        {&Button_GoBack, "Button_GoBack"},
        {&Button_OpenWorld, "Button_OpenWorld"},
        {&Button_OpenLevel, "Button_OpenLevel"},
        {&Button_Pause, "Button_Pause"},
        {&Button_NextLevel, "Button_NextLevel"},
        {&Button_RestartLevel, "Button_RestartLevel"},
        {&Button_LockedLevel_Click, "Button_LockedLevel_Click"},
        {&Run, "Run"},
        {&Jump1, "Jump1"},
        {&Jump2, "Jump2"},
        {&Jump3, "Jump3"},
        {&VoiceJump1, "VoiceJump1"},
        {&VoiceJump2, "VoiceJump2"},
        {&VoiceJump3, "VoiceJump3"},
        {&VoiceJump4, "VoiceJump4"},
        {&VoiceJump5, "VoiceJump5"},
        {&VoiceJump6, "VoiceJump6"},
        {&VoiceJump7, "VoiceJump7"},
        {&VoiceJump8, "VoiceJump8"},
        {&Landing1, "Landing1"},
        {&Landing2, "Landing2"},
        {&Landing3, "Landing3"},
        {&Landing_Strong, "Landing_Strong"},
        {&SmashBaboon, "SmashBaboon"},
        {&SmashGorilla_NEW, "SmashGorilla"},
        {&Level_Failed_Popup, "Level_Failed_Popup"},
        {&Level_Completed_Popup, "Level_Completed_Popup"},
        {&CollectCoin, "CollectCoin"},
        {&CollectCoin_2nd, "CollectCoin_2nd"},
        {&CollectCoin_3rd, "CollectCoin_3rd"},
        {&GetStar, "GetStar"},
        {&GetStar2, "GetStar2"},
        {&GetStar3, "GetStar3"},
        {&CoinsSpent, "CoinsSpent"},
        {&NoMoreCoins, "NoMoreCoins"},
        {&Biljka_Ugriz_NEW, "PiranhaPlantBite"},
        {&Collect_Banana_NEW, "Collect_Banana"},
        {&Collect_Diamond_NEW, "Collect_Diamond"},
        {&Collect_PowerUp_NEW, "Collect_PowerUp"},
        {&Glide_NEW, "Glide"},
        {&OtkljucavanjeNivoa_NEW, "LevelUnlock"},
        {&Otvaranje_Kovcega_NEW, "UnlockChest"},
        {&Bure_Eksplozija_NEW, "BarrelExplode"},
        {&TNTBure_Eksplozija, "TNTBarrelExplode"},
        {&MushroomBounce, "MushroomBounce"},
        {&Siljci, "SpikesHit"},
        {&LooseShield, "LooseShield"},
        {&MajmunUtepan, "MonkeyKilled"},
        {&BackgroundMusic_Gameplay, "BackgroundMusic_Gameplay"},
        {&BackgroundMusic_Menu, "BackgroundMusic_Menu"},
    };
    // The slots are class-wide but refer to this object's children, so it has to outlive the scene
    // it began in.
    object().keepAcrossScenes();
    for (const auto& [source, child] : children) *source = get<AudioSource>(child);

    const SoundSwitches switches = SoundSwitches::loadOrCreate();
    soundOn = switches.sound;
    musicOn = switches.music;
}

void PlaySounds::play(const Source& source) {
    if (source) source->play();
}

void PlaySounds::silence(const Source& source) {
    if (source) source->stop();
}

void PlaySounds::Play_Run() {
    // The pitch is drawn anew before each start. This needs its own check for an empty slot,
    // because it uses the source before `play` tests it.
    if (Run) Run->setPitch(decorRandom().range(slowestRunPitch, fastestRunPitch));
    play(Run);
}

void PlaySounds::Play_Jump() { play(oneOf({&Jump1, &Jump2, &Jump3})); }

void PlaySounds::Play_VoiceJump() {
    const auto whoops = {&VoiceJump1, &VoiceJump2, &VoiceJump3, &VoiceJump4,
                         &VoiceJump5, &VoiceJump6, &VoiceJump7, &VoiceJump8};
    // One draw decides whether there is a whoop, a second one which. Of the numbers 0 to 54 eight
    // lie below 8, so a whoop comes on 8 jumps in 55, and each of the eight on 1 in 55.
    if (decorRandom().range(0, jumpsPerWhoop) < std::ssize(whoops)) play(oneOf(whoops));
}

void PlaySounds::Play_Landing() { play(oneOf({&Landing1, &Landing2, &Landing3})); }

// The counter rises before the test: the first call makes it 1, odd, for the baboon, and the
// second makes it 2 for the gorilla. It is class-wide, so the turn carries over from scene to
// scene.
void PlaySounds::Play_SmashBaboon() { play(++zvukZaBabuna % 2 == 1 ? SmashBaboon : SmashGorilla_NEW); }
