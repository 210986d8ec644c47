#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

/// The player's sign-in with the social network, and all that hangs on it. It lives as long as the game.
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

    /// Whether the social network has a signed-in user.
    static bool isLoggedIn() { return Ulogovan; }

    /// Opens the sign-in dialog for the screen of `MestoPozivanjaLogina`.
    void FacebookLogin();
    /// The same from a screen's login button; nothing when a player is signed in. `ended` is told once, whichever way
    /// the sign-in ends, whether a player is now signed in: a cancelled or failed one hands the screen back too.
    void signInFrom(Origin origin, std::function<void(bool signedIn)> ended = {});
    /// For the menu's start, once it is online: signs a remembered player in, or loads the friends anew.
    void autoLogin();
    /// Uploads the score and both records, if a player is signed in and there is something new. Quitting may follow.
    static void pushCloudCopy();
    /// Uploads everything under the spinner, and only then signs out and wipes the local progress. If the upload
    /// fails, all is kept and the no-connection popup opens. `done` is told which it was.
    void logOut(std::function<void(bool loggedOut)> done = {});
    /// The cloud's side of a progress reset, to follow the local one, once there is a connection. `done` is told once,
    /// whether it worked or not.
    void resetCloudProgress(std::function<void(bool reset)> done = {});
    /// Empties the lists of friends.
    void forgetFriends();

    /// Invites friends, who each earn the player coins.
    void FaceInvite();
    /// "Check the permissions", and post the story of the level just won.
    void ProveriPermisije();
    /// "Check the permission to publish", and publish `scoreToSet`.
    void proveraPublish_ActionPermisije();
    /// Notes that the player leaves to like the page `stranica`. The reward is paid on the return.
    void OpenPage();

    int scoreToSet = 0;

    static inline Ref<FacebookManager> FacebookObject;
    /// The signed-in player's id.
    static inline std::string User;
    /// "Signed in".
    static inline bool Ulogovan = false;
    /// "The place the login was called from": an `Origin`.
    static inline int MestoPozivanjaLogina = MainMenu;
    /// "List of friends' records", the player's among them, and "friends' profile pictures".
    static inline std::vector<StrukturaPrijatelja> ListaStructPrijatelja;
    static inline std::vector<IDiSlika> ProfileSlikePrijatelja;
    static inline int NumberOfFriends = 0;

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
    /// The key and the id of the "page" being liked.
    static inline std::string stranica, IDstranice;

private:
    void onAwake() override;
};
