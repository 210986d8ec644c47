/*
 * Plays sounds from the real sound bank and checks which of its sources are running. The on and
 * off switches come from the store when the bank is loaded, and the play functions act on that
 * bank, so each test loads it first. The tests also cover the choice among sounds, how long they
 * last and that playing them leaves the game's random numbers untouched.
 */
#include "ui/PlaySounds.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>

#include "engine/Runtime.h"
#include "support/EngineTest.h"
#include "ui/SoundSwitches.h"

namespace {

using testing::ElementsAre;

class PlaySoundsTest : public EngineTest {
protected:
    Object& loadBank() { return build(R"(<use prefab="services/Sounds"/>)"); }

    /// The names of the sources that are playing, which are then stopped.
    static std::vector<std::string> takePlaying(const Object& bank) {
        // Stopping each source after asking it means that the next call reports only what was
        // started in between. The names come in the bank's order.
        std::vector<std::string> names;
        for (AudioSource* source : bank.getAllBelow<AudioSource>()) {
            if (source->isPlaying()) names.push_back(source->name());
            source->stop();
        }
        return names;
    }
};

TEST_F(PlaySoundsTest, TheSwitchesComeFromTheStore) {
    // With no stored sound switch both are on, even if music is stored as 0. Once sound is stored,
    // each switch is on only for the value 1: a 2 counts as off, and so does a missing music
    // switch.
    const struct {
        std::optional<int> storedSound, storedMusic;
        bool sound, music;
    } cases[] = {
        {{}, {}, true, true}, {{}, 0, true, true}, {0, 1, false, true}, {1, {}, true, false}, {2, 1, false, true}};
    for (const auto& [storedSound, storedMusic, sound, music] : cases) {
        store().clear();
        if (storedSound) store().setInt("soundOn", *storedSound);
        if (storedMusic) store().setInt("musicOn", *storedMusic);
        const Object& bank = loadBank();
        // Loading writes the missing sound switch as 1 but leaves a stored value as it is, even a
        // 2.
        EXPECT_EQ(store().getInt("soundOn"), storedSound.value_or(1));
        EXPECT_EQ(store().getInt("musicOn") == 1, music);

        playSound(PlaySounds::Play_GetStar);
        playMusic(PlaySounds::Play_BackgroundMusic_Menu);
        EXPECT_EQ(bank.get<AudioSource>("GetStar").isPlaying(), sound);
        EXPECT_EQ(bank.get<AudioSource>("BackgroundMusic_Menu").isPlaying(), music);
    }
}

TEST_F(PlaySoundsTest, AChoiceMadeSinceTheStartOutlivesAPauseAndQuitting) {
    loadBank();
    // The bank was loaded with both switches on. Losing the focus and quitting must not write
    // those starting values over the saved choice.
    SoundSwitches{.sound = false, .music = false}.save();
    driver.send({.kind = platform::Event::Kind::FocusLost});
    step();
    driver.game().quit();
    EXPECT_EQ(store().getInt("soundOn", 1), 0);
    EXPECT_EQ(store().getInt("musicOn", 1), 0);
}

TEST_F(PlaySoundsTest, SmashesAlternateAndWhoopsAreRare) {
    const Object& bank = loadBank();
    for (const char* expected : {"SmashBaboon", "SmashGorilla", "SmashBaboon", "SmashGorilla"}) {
        PlaySounds::Play_SmashBaboon();
        EXPECT_THAT(takePlaying(bank), ElementsAre(expected));
    }

    std::map<std::string, int> heard;
    // 11000 jumps are to give each of eight sounds about 200 times, once in 55 jumps, so some 1600
    // jumps are heard and the others are silent. The margin of 60 is about four times the usual
    // scatter of 14, which keeps chance from failing the test.
    for (int jump = 0; jump < 55 * 200; ++jump) {
        PlaySounds::Play_VoiceJump();
        for (const std::string& name : takePlaying(bank)) ++heard[name];
    }
    EXPECT_EQ(heard.size(), 8u);
    for (const auto& [name, times] : heard) EXPECT_NEAR(times, 200, 60) << name;
}

TEST_F(PlaySoundsTest, OnlyMusicPlaysOnByItself) {
    const Object& bank = loadBank();
    for (AudioSource* source : bank.getAllBelow<AudioSource>()) source->play();
    step();
    // Proves that every source really started, so that the silence after the wait means a sound
    // has ended.
    for (AudioSource* source : bank.getAllBelow<AudioSource>()) EXPECT_TRUE(source->isPlaying()) << source->name();
    script("wait 120");
    EXPECT_THAT(takePlaying(bank), ElementsAre("BackgroundMusic_Menu", "BackgroundMusic_Gameplay"));
}

TEST_F(PlaySoundsTest, SoundsLeaveTheNumbersOfARunAlone) {
    loadBank();
    // A copy of the stream, not a reference: it stays where it was while the sounds play. If one
    // of them drew from the game's stream, the next numbers of the two would almost surely differ.
    RandomStream untouched = gameRandom();
    for (const auto operation :
         {PlaySounds::Play_Run, PlaySounds::Play_Jump, PlaySounds::Play_VoiceJump, PlaySounds::Play_Landing}) {
        operation();
    }
    EXPECT_EQ(gameRandom().range(0, 1'000'000), untouched.range(0, 1'000'000));
}

}  // namespace
