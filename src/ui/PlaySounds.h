#pragma once

#include "engine/audio/AudioSource.h"

/// The bank of all sounds and music: one child object a sound, alive from the boot scene on.
/// Its operations ignore the player's switches, so call them through `playSound` and `playMusic`:
///
///     playSound(PlaySounds::Play_Jump);
///
/// Where there is no bank they do nothing.
class PlaySounds : public Component {
public:
    using Source = Ref<AudioSource>;

    static inline bool soundOn = false;
    static inline bool musicOn = false;

    static inline Source Button_MusicOn, Button_SoundOn, Button_Play, Button_GoBack, Button_OpenWorld, Button_OpenLevel,
        Button_LockedLevel_Click, Button_Pause, Button_NextLevel, Button_RestartLevel;
    static inline Source Run, Jump1, Jump2, Jump3, Glide_NEW, Landing1, Landing2, Landing3, Landing_Strong;
    static inline Source VoiceJump1, VoiceJump2, VoiceJump3, VoiceJump4, VoiceJump5, VoiceJump6, VoiceJump7, VoiceJump8;
    static inline Source SmashBaboon, SmashGorilla_NEW, MushroomBounce, LooseShield;
    static inline Source CollectCoin, CollectCoin_2nd, CollectCoin_3rd, Collect_Banana_NEW, Collect_Diamond_NEW,
        Collect_PowerUp_NEW;
    static inline Source Level_Failed_Popup, Level_Completed_Popup, GetStar, GetStar2, GetStar3, CoinsSpent,
        NoMoreCoins;
    /// Plant bite, spikes, hero killed.
    static inline Source Biljka_Ugriz_NEW, Siljci, MajmunUtepan;
    /// Barrel burst, TNT barrel explosion.
    static inline Source Bure_Eksplozija_NEW, TNTBure_Eksplozija;
    /// Level unlocked, chest opened.
    static inline Source OtkljucavanjeNivoa_NEW, Otvaranje_Kovcega_NEW;
    static inline Source BackgroundMusic_Gameplay, BackgroundMusic_Menu;

    static bool isPlaying(const Source& source) { return source && source->isPlaying(); }

    /// A few steps at a random pitch. They end by themselves, as the glide does: play them again while they are wanted.
    static void Play_Run();
    static void Stop_Run() { silence(Run); }
    static void Play_Jump();
    /// Now and then one of the hero's whoops; mostly nothing.
    static void Play_VoiceJump();
    static void Play_Landing();
    /// The baboon's and the gorilla's sound by turns.
    static void Play_SmashBaboon();

    static void Play_Button_MusicOn() { play(Button_MusicOn); }
    static void Play_Button_SoundOn() { play(Button_SoundOn); }
    static void Play_Button_Play() { play(Button_Play); }
    static void Play_Button_GoBack() { play(Button_GoBack); }
    static void Play_Button_OpenWorld() { play(Button_OpenWorld); }
    /// The general tap sound of menus, maps, shop and popups.
    static void Play_Button_OpenLevel() { play(Button_OpenLevel); }
    static void Play_Button_Pause() { play(Button_Pause); }
    static void Play_Button_NextLevel() { play(Button_NextLevel); }
    static void Play_Button_RestartLevel() { play(Button_RestartLevel); }
    static void Play_Button_LockedLevel_Click() { play(Button_LockedLevel_Click); }
    static void Play_Landing_Strong() { play(Landing_Strong); }
    static void Play_SmashGorilla() { play(SmashGorilla_NEW); }
    static void Play_Level_Failed_Popup() { play(Level_Failed_Popup); }
    static void Stop_Level_Failed_Popup() { silence(Level_Failed_Popup); }
    static void Play_Level_Completed_Popup() { play(Level_Completed_Popup); }
    static void Play_CollectCoin() { play(CollectCoin); }
    static void Play_CollectCoin_2nd() { play(CollectCoin_2nd); }
    static void Play_CollectCoin_3rd() { play(CollectCoin_3rd); }
    static void Play_GetStar() { play(GetStar); }
    static void Play_GetStar2() { play(GetStar2); }
    static void Play_GetStar3() { play(GetStar3); }
    static void Play_CoinsSpent() { play(CoinsSpent); }
    static void Play_NoMoreCoins() { play(NoMoreCoins); }
    /// The biting plant's bite.
    static void Play_BiljkaUgriz() { play(Biljka_Ugriz_NEW); }
    static void Play_CollectBanana() { play(Collect_Banana_NEW); }
    static void Play_CollectDiamond() { play(Collect_Diamond_NEW); }
    static void Play_CollectPowerUp() { play(Collect_PowerUp_NEW); }
    static void Play_Glide() { play(Glide_NEW); }
    static void Stop_Glide() { silence(Glide_NEW); }
    /// A level is unlocked.
    static void Play_OtkljucavanjeNivoa() { play(OtkljucavanjeNivoa_NEW); }
    /// A chest opens.
    static void Play_Otvaranje_Kovcega() { play(Otvaranje_Kovcega_NEW); }
    /// A barrel bursts.
    static void Play_Bure_Eksplozija() { play(Bure_Eksplozija_NEW); }
    /// A TNT barrel explodes.
    static void Play_TNTBure_Eksplozija() { play(TNTBure_Eksplozija); }
    static void Play_MushroomBounce() { play(MushroomBounce); }
    /// The hero hits spikes.
    static void Play_Siljci() { play(Siljci); }
    static void Play_LooseShield() { play(LooseShield); }
    /// The hero is killed.
    static void Play_MajmunUtepan() { play(MajmunUtepan); }
    static void Play_BackgroundMusic_Gameplay() { play(BackgroundMusic_Gameplay); }
    static void Stop_BackgroundMusic_Gameplay() { silence(BackgroundMusic_Gameplay); }
    static void Play_BackgroundMusic_Menu() { play(BackgroundMusic_Menu); }
    static void Stop_BackgroundMusic_Menu() { silence(BackgroundMusic_Menu); }

private:
    void onAwake() override;

    static void play(const Source& source);
    static void silence(const Source& source);

    /// "Sound for the baboon": how many enemies have been smashed.
    static inline int zvukZaBabuna = 0;
};

/// Runs one of the bank's operations if the player has sound effects on.
inline void playSound(void (*operation)()) {
    if (PlaySounds::soundOn) operation();
}

/// Runs one of the bank's operations if the player has music on.
inline void playMusic(void (*operation)()) {
    if (PlaySounds::musicOn) operation();
}
