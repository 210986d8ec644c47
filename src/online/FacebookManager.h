#pragma once

#include <array>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "platform/SocialNetwork.h"
#include "progress/Levels.h"

/// The player's sign-in with the social network, and all that hangs on it: the cloud copy of the progress, the
/// friends' scores and pictures, and the social actions. It lives as long as the game. Every answer is taken on the
/// game thread.
/// A row of the friends' leaderboard.
struct FriendScore {
    std::string name, score;
    bool isPlayer = false;
};

/// What the subsystems above the social manager do for it: the shop, the main menu and the island maps set these when
/// their types are entered; until then each does nothing.
struct SocialScreens {
    /// The cloud copy is merged into the progress after a sign-in, and the progress wiped after a log-out.
    std::function<void()> mergeCloudCopy = [] {}, wipeProgress = [] {};
    /// Both shops show the pages that this player likes.
    std::function<void()> likedPages = [] {};
    /// The card shop of the open scene, or none.
    std::function<Object*()> cardShop = [] { return nullptr; };
    std::function<void()> signedIn = [] {}, signedOut = [] {};
    std::function<void(const std::vector<FriendScore>& scores)> friendScores = [](const std::vector<FriendScore>&) {};
    std::function<void(int row, const Sprite& picture)> friendPicture = [](int, const Sprite&) {};
    /// Counts up coins that have already been paid.
    std::function<void(int amount)> coinsReward = [](int) {};
    std::function<void()> clearLeaderboard = [] {};
    /// The login popup of the map of all islands, and of an island's map, goes away.
    std::function<void()> closeAllMapsPopup = [] {}, closeMapPopup = [] {};
};

class FacebookManager : public Component {
public:
    /// "A friend's record": the level scores of a friend, or of the player.
    struct StrukturaPrijatelja {
        /// "Friend's id".
        std::string PrijateljID;
        /// By level index.
        std::vector<int> scores = {}, stars = {};
        int MaxLevel = 0;
        Sprite profilePicture = {};
    };

    /// "Id and picture".
    struct IDiSlika {
        std::string PrijateljID;
        Sprite profilePicture;
    };

    /// The screen that a sign-in was started from.
    enum Origin { MainMenu = 1, AllWorlds, IslandMap };

    /// Methods: FacebookLogin, OpenPage, CheckLikes, DaLiPostojiKorisnik.
    static void describe(Type<FacebookManager>& type);

    /// Whether the social network has a signed-in user.
    static bool isLoggedIn();

    // Sign-in and sign-out

    /// Opens the sign-in dialog, with the origin set last.
    void FacebookLogin();
    /// The same from a screen's login button; nothing when a player is signed in. `ended` is told once, whichever way
    /// the sign-in ends, whether a player is now signed in: a cancelled or failed one hands the screen back too.
    void signInFrom(Origin origin, std::function<void(bool signedIn)> ended = {});
    /// The dialog's answer: the loading that follows a successful sign-in.
    void LoginCallback(bool success);
    /// For the menu's start, once it is online: signs a remembered player in, or loads the friends anew.
    void autoLogin();
    /// Uploads both records under the spinner, and only once both are saved with the progress as it is signs out and
    /// wipes the local progress; progress made while they were on the way is uploaded first. If a save fails, all is
    /// kept, the player stays signed in and the no-connection popup opens. `done` is told which.
    void logOut(std::function<void(bool loggedOut)> done = {});
    /// Signs out and wipes the local progress at once; nothing while nobody is signed in.
    static void FacebookLogout();
    /// The finishing hooks of a sign-in from the menu, the all-worlds screen and an island map.
    void RefreshujScenu1PosleLogina();
    void RefreshujScenu2PosleLogina();
    void RefreshujScenu3PosleLogina();
    /// One of the two ends of a sign-in's loading; the second finishes the sign-in.
    void loadingArmDone();
    /// Completes a sign-in: remembers it and gives the screen that started it back.
    void finishSignIn();

    // The cloud records

    /// The existence check that follows a sign-in: reads the player's records, or makes them with the sign-in reward.
    void DaLiPostojiKorisnik();
    /// Fills the mirrors from the player record, or from the local progress when signed out or the read fails.
    void ProcitajPodatkeKorisnika();
    /// Uploads the score and both records, if a player is signed in and there is something new. Quitting may follow.
    static void pushCloudCopy();
    /// Uploads both records; `done` is told whether both were saved, and whether the progress is still what they
    /// hold.
    void pushEverything(std::function<void(bool saved, bool current)> done = {});
    /// The cloud's side of a progress reset, to follow the local one. It sees to the probe and the spinner.
    void resetCloudProgress();
    /// Points or stars of every level, by level index.
    using LevelValues = std::array<int, levelCount>;
    /// The two records one by one. `done` is told whether the record was made or saved; signed out, nothing is sent
    /// but the new level record.
    /// The player record of a first sign-in, with no outfit yet.
    void InicijalizujKorisnika(const std::string& KorisnikovID, int numCoins, int Score, const std::string& Jezik,
                               int Banana, int Shield, int Magnet, int DoubleCoins,
                               const std::string& UserSveKupovineHats, const std::string& UserSveKupovineShirts,
                               const std::string& UserSveKupovineBackPacks, std::function<void(bool made)> done = {});
    void InicijalizujScoreNaNivoima(const LevelValues& NizBrojZvezdaPoNivou, const LevelValues& NizScorovaPoNivoima,
                                    int MaxNivo, const std::string& BonusLevels,
                                    std::function<void(bool made)> done = {});
    /// Uploads the level record.
    void SacuvajScoreNaNivoima(const LevelValues& ScorePoNivoima, const LevelValues& BrojZvezdaPoNivoima,
                               int TrenutniNivoIgraca, const std::string& BonusLevels,
                               std::function<void(bool saved)> done = {});
    /// Uploads the player record: belongings, outfit and the number of friends. The shop tutorial's stage and the
    /// language choice go as they are now.
    void UpdateujPodatkeKorisnika(int BrojCoina, int Score, const std::string& Jezik, int Banana, int PowerMagnet,
                                  int PowerShield, int PowerDoubleCoins, const std::string& UserSveKupovineHats,
                                  const std::string& UserSveKupovineShirts, const std::string& UserSveKupovineBackPacks,
                                  int Ledja, int Glava, int Telo, bool ears, bool hair, int NumberOfFriends,
                                  std::function<void(bool saved)> done = {});
    /// Single fields of the player record; nothing calls them.
    void SacuvajBrojNovcica(int numCoins);
    void SacuvajBrojBanana(int BrojBanana);
    void SacuvajScore(int GlobalScore);
    void SacuvajLanguage(const std::string& NoviJezik);
    void SacuvajPowerShield(int count);
    void SacuvajPowerMagnet(int count);
    void SacuvajPowerDoubleCoins(int count);
    void SacuvajSveMoci(int shield, int magnet, int doubleCoins);
    void SacuvajKupljeneStvari(const std::string& hats, const std::string& shirts, const std::string& backpacks);
    /// The readers of single fields hand a sound value to `read`, and nothing when the record is missing or holds
    /// something else; `ProcitajKupljeneStvari` copies the owned items into the three purchase mirrors.
    void ProcitajKupljeneStvari();
    void ProcitajBrojNovcica(std::function<void(int)> read = {});
    void ProcitajBrojBanana(std::function<void(int)> read = {});
    void ProcitajScore(std::function<void(int)> read = {});
    void ProcitajLanguage(std::function<void(const std::string&)> read = {});
    void ProcitajPowerShield(std::function<void(int)> read = {});
    void ProcitajPowerMagnet(std::function<void(int)> read = {});
    void ProcitajPowerDoubleCoins(std::function<void(int)> read = {});
    void ProcitajSveMoci(std::function<void(int shields, int magnets, int doubleCoins)> read = {});
    /// The level record: highest open level, points, stars and bonus chest states.
    void ProcitajScoreNaNivoima(std::function<void(int maxLevel, const std::vector<int>& points,
                                                   const std::vector<int>& stars, const std::string& bonusLevels)>
                                    read = {});

    // Friends

    /// The score list of the player and the friends who play, then their pictures and level records.
    void GetFacebookFriendScores();
    /// The player's display name, into `UserName`.
    void GetFacebookName();
    /// Empties the lists of friends.
    void forgetFriends();
    /// A friend's picture, for the row of the score list given; `then` follows the answer, whatever it is.
    void GetFacebookFriendPicture(const std::string& PrijateljevID, std::size_t row, std::function<void()> then = {});
    /// A picture's answer: a missing one leaves its row plain.
    static void FacebookFriendPictureCallback(const platform::SocialAnswer& result, const std::string& PrijateljevID,
                                              std::size_t row);
    /// "Read the friend's scores": a friend's level record, or the player's, into `ListaStructPrijatelja`. A friend
    /// with no record, or an unsound one, is left out. `then` follows the answer, whatever it is.
    void ProcitajScorovePrijatelja(const std::string& FriendID, std::function<void()> then = {});

    // Social actions

    /// Invites friends, who each earn the player coins.
    void FaceInvite();
    /// The invite's answer: the coins for the friends invited.
    static void InviteCallback(const platform::SocialAnswer& result);
    /// "Check the permissions", and post the story of the level just won.
    void ProveriPermisije();
    /// The permissions' answer: the post, or a new sign-in that asks for the permission to publish.
    void MyPermissionsCallback(const platform::SocialAnswer& result);
    /// The story of a level won on an island, in the player's feed.
    void CallFBFeed(const std::string& ImeOstrva, int BrojNivoa);
    static void FeedCallback(const platform::SocialAnswer& result);
    /// "Check the permission to publish", and publish `scoreToSet`.
    void proveraPublish_ActionPermisije();
    /// The permissions' answer of a publication: the score goes out only with the grant. `done` is told whether it was
    /// published.
    void Publish_ActionsCallback(const platform::SocialAnswer& result, int score,
                                 const std::function<void(bool)>& done = {});
    /// Publishes the player's score; `done` is told whether it was.
    void SetFacebookHighScore(int trenutniScore, const std::function<void(bool)>& done = {});
    /// The publication's answer: whether the score went out. A progress reset's zero score is then published.
    bool SetFacebookScoreCallback(const platform::SocialAnswer& result);
    /// Notes that the player leaves to like the page `stranica`. The reward is paid on the return, once the network
    /// has taken the like; a page this player liked before, here or on another computer, pays nothing.
    void OpenPage();
    /// Asks the network which pages the player likes, and both shops show them liked. It pays nothing.
    void CheckLikes();
    /// The achievement requests, whose answers are not used; nothing calls them.
    void GetFacebookGameAchievements();
    void DodajFacebookAchievement(const std::string& URLAchivmenta);
    void ObrisiFacebookAchievement(const std::string& UrlACH);
    void ProveraFacebookAchievmenta();
    /// The player's own picture, also shown by an object named "FaceButton" where there is one.
    void GetProfilePicture();
    /// Reads of the social graph that nothing calls: the birthday, the published score, the friends who play.
    void GetRodjendan();
    void GetFacebookHighScore();
    void SpisakSvihFacebookPrijatelja();

    /// "The user's birthday" and "friends", from the last of those reads.
    std::string UserRodjendan;
    std::vector<std::string> Prijatelji;

    static inline Sprite ProfilePicture;
    static inline SocialScreens screens;

    int scoreToSet = 0;
    /// The progress reset's zero score: 2 being published, 1 published, 0 otherwise.
    int resetovanScoreNaNulu = 0;
    /// "Finished loading": the first of the two ends of a sign-in's loading has come.
    bool zavrsioUcitavanje = false;
    /// "No such user": the last existence check found no cloud record.
    bool nePostojiKorisnik = true;
    /// "Friends", "scores" and "names" of the last score list, in its order.
    std::vector<std::string> Korisnici, Scorovi, Imena;
    /// Pictures received in the current pass.
    int BrojPrijatelja = 0;

    static inline Ref<FacebookManager> FacebookObject;
    /// The signed-in player's id, and display name.
    static inline std::string User, UserName;
    /// "Signed in".
    static inline bool Ulogovan = false;
    /// "The place the login was called from": an `Origin`.
    static inline int MestoPozivanjaLogina = MainMenu;
    /// "List of friends' records", the player's among them, and "friends' profile pictures".
    static inline std::vector<StrukturaPrijatelja> ListaStructPrijatelja;
    static inline std::vector<IDiSlika> ProfileSlikePrijatelja;
    static inline int indexUListaStructPrijatelja = 0;
    static inline int NumberOfFriends = 0;
    /// The bonus chests of the player's own level record.
    static inline std::string bonusLevels;

    /// "The user's data is ready": the mirrors below hold the player's profile.
    static inline bool KorisnikoviPodaciSpremni = false;
    static inline int UserCoins = 0, UserScore = 0, UserBanana = 0;
    static inline int UserPowerMagnet = 0, UserPowerShield = 0, UserPowerDoubleCoins = 0;
    static inline std::string UserLanguage;
    /// "All purchases".
    static inline std::string UserSveKupovineHats, UserSveKupovineShirts, UserSveKupovineBackPacks;
    /// The items on the "head", "body" and "back", and whether "ears" and "hair" show.
    static inline int GlavaItem = -1, TeloItem = -1, LedjaItem = -1;
    static inline bool Usi = true, Kosa = true;
    /// The key and the id of the "page" being liked; "went to like it".
    static inline std::string stranica, IDstranice;
    static inline bool otisaoDaLajkuje = false;

private:
    void onAwake() override;
    void onStart() override;
    void onApplicationPause(bool paused) override;
    /// The window's close uploads as the menu's exit does.
    void onApplicationQuit() override { pushCloudCopy(); }
    static void GetFacebookNameCallback(const platform::SocialAnswer& answer);

    /// A request of the sign-in failed: the sign-in is undone and nothing is adopted, made or pushed.
    void signInFailed(const std::string& why);
    /// Tells the screen that started the sign-in that it is over.
    void endSignIn(bool signedIn);
    void showLoading() const;
    /// The player's records as the existence check found them; null for one that is missing.
    void takeRecords(const nlohmann::json& user, const nlohmann::json& levels, int asked);
    void makeLevelRecord(int asked);
    void remakeUser(int asked);
    void firstSignInReward();
    void startLoadingArms();
    void picturesArm(std::size_t next, int serial);
    void recordsArm(std::size_t next, float budgetEnds, int serial);
    void recordsArmDone();
    void payLike(const std::string& page);
    void publishScore(int score, const std::function<void(bool)>& done = {});
    void saveUserFields(nlohmann::json fields);

    /// Counts sign-ins, so that answers to an older one are let go.
    int serial = 0;
    /// A sign-in is loading: from the choice of a profile to the end of its merge, nothing is uploaded.
    bool signingIn = false;
    /// An upload, or a log-out, that fell due while a sign-in loaded, for once it is over.
    bool pushAfterSignIn = false;
    std::function<void(bool loggedOut)> logOutAfterSignIn;
    /// An upload is on its way; another was asked for meanwhile.
    bool uploading = false, pushAgain = false;
    /// The screen's part once the sign-in it started is over.
    std::function<void(bool signedIn)> signInEnded;
    /// The first sign-in's reward, which its new player record holds, for once the sign-in completes.
    bool rewardDue = false;
    /// The player's own level record, as the existence check read it.
    StrukturaPrijatelja ownRecord;
    bool logOutUnderWay = false;
    /// The log-out's upload, again for as long as the progress changes on the way.
    void uploadForLogOut(std::function<void(bool loggedOut)> done);
};
