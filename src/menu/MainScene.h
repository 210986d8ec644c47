#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "online/FacebookManager.h"
#include "ui/TapTracker.h"

/// The main menu. It sits on the scene's main camera and takes every tap, those of the shop included.
class MainScene : public Component {
public:
    using FriendScore = ::FriendScore;

    /// What the settings panel shows, and so where going back leads.
    enum class SettingsPage { Tabs = 1, LanguagesFromTabs, LanguagesFromFlag };

    MainScene();
    /// Fields: FriendsObjects, SettingsObjects.
    static void describe(Type<MainScene>& type);

    // For the social manager. They do nothing while another scene is open.

    static void showSignedIn();
    /// The login button, and a leaderboard whose one row invites the player to sign in.
    static void showSignedOut();
    /// Fills the rows from the top, and turns those left over into invitations.
    static void showFriendScores(const std::vector<FriendScore>& scores);
    static void showFriendPicture(int row, const Sprite& picture);
    /// Brings the coin pop-up in, counts up `amount` coins that have already been paid, and sends it away.
    static void showCoinsReward(int amount);

    /// The name of the collider at a screen point, or "".
    std::string RaycastFunction(Vec2 vector) const { return taps_.nameAt(vector); }

    /// "Change the flag": makes the language of that flag's number the game's. Flag 0 is neutral and keeps the
    /// language.
    void PromeniZastavu(int BrojZastave);
    /// "Change the flag by its name": follows a language that a cloud merge or a log-out has set.
    void PromeniZastavuNaOsnovuImena();
    /// "Translate the texts".
    void PrevediTekstove();

    /// "Show the settings" and "show the languages".
    void PrikaziSettings();
    void PrikaziJezike();
    // "Activate" and "deactivate" the scrolling of each list.
    void AktivirajSettings();
    void DeaktivirajSettings();
    void AktivirajLanguages();
    void DeaktivirajLanguages();
    void AktivirajLeaderboard();
    void DeaktivirajLeaderboard();
    /// "Clear the leaderboard" before it is loaded anew.
    void OcistiLeaderboard();

    void ResetProgress();
    void ResetTutorials();
    /// Pays the last day of the streak: a banana, and some of the power-up that the player has fewest of.
    void MysteryBox();

    /// The ten rows of the leaderboard, and the six tabs of the settings.
    std::vector<Ref<Object>> FriendsObjects, SettingsObjects;
    /// "Settings open", "leaderboard open".
    bool SettingsOtvoren = false, LeaderboardOtvoren = false;
    SettingsPage SettingState = SettingsPage::Tabs;

    /// The leaderboard's invite button, shown while a player is signed in, and the login button, shown otherwise.
    static inline Ref<Object> LeaderBoardInvite, FacebookLogIn;

private:
    /// Indices of `SettingsObjects`.
    enum Tab { MusicTab = 1, SoundTab, ResetProgressTab, ResetTutorialsTab, LogOutTab };
    /// A list starts or stops scrolling this long after its panel has begun to move.
    static constexpr float listDelay = 1;

    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

    void pinCorners() const;
    void hideAllButPlay() const;
    bool draggedAList() const;
    void tap(const std::string& name);
    void goBack();
    void quit();
    /// "Open the next level": leaves for the tutorial or the islands.
    Routine otvoriSledeciNivo();

    // MainSceneLanguage.cpp
    void pickLanguage(int flag);
    void markLanguage(int flag, bool marked) const;
    void reloadTexts();

    // MainSceneSettings.cpp
    void openSettings();
    void openLanguagesFromFlag();
    void openLanguagesFromTabs();
    void settingsBack();
    void leaveLanguages();
    void showTitle() const;
    void playOnSettings(std::string_view part, std::string_view clip) const;
    void switchMusic();
    void switchSound();
    void showSoundSwitches() const;
    void setTabUsable(Tab tab, bool usable) const;
    /// A reset of all progress waits for the player's answer to a question.
    void askToResetProgress();
    void answerResetQuestion(bool reset);
    bool resetQuestionOpen() const;

    // MainSceneRewards.cpp
    void pressCollect();
    void collectDay(int day);
    void collectChest();
    void bringCoinsReward(int coinsBefore) const;
    /// "Delay for the count": counts the day's coins up.
    void DelayZaOdbrojavanje();
    /// "Remove the coins reward", and the daily panel with it.
    void SkloniCoinsReward();
    /// "Remove the daily rewards after the mystery box".
    void SkloniDailyRewardsPosleMysteryBox();
    /// "Switch the mystery box off".
    void UgasiMysteryBox();

    // MainSceneLeaderboard.cpp
    void openLeaderboard();
    void closeLeaderboard();
    void forgetFriendRows() const;

    // MainSceneOnline.cpp. All but the first open the no-connection popup when there is none.
    Routine checkConnectionForAutologin();
    void checkConnectionForLoginButton();
    void checkConnectionForLeaderboardLogin();
    /// Says that there is no video. For a scene or a clip to call.
    void checkConnectionForWatchVideo();
    void checkConnectionForLogout();
    void DoLogout();
    /// "The check for a log-out, because of the buttons": settles the bare menu as the settings close.
    void ProveraZaLogoutZbogDugmica();

    static inline Ref<MainScene> instance;

    TapTracker taps_;
    Vec2 pressPoint_{0};
    Ref<Object> home_, settings_, leaderboard_;
    /// "Log-out clicked", and not yet settled.
    bool logoutKliknut = false;
    /// The coins of the day just paid.
    int dailyReward = 0;
    /// "The language before entering the change of language".
    std::string jezikPreUlaskaUPromenuJezika;
};
