#pragma once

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

    /// Whether the social network has a signed-in user.
    static bool isLoggedIn() { return Ulogovan; }

    /// Invites friends, who each earn the player coins.
    void FaceInvite();
    /// "Check the permissions", and post the story of the level just won.
    void ProveriPermisije();
    /// "Check the permission to publish", and publish `scoreToSet`.
    void proveraPublish_ActionPermisije();

    int scoreToSet = 0;

    static inline Ref<FacebookManager> FacebookObject;
    /// The signed-in player's id.
    static inline std::string User;
    /// "Signed in".
    static inline bool Ulogovan = false;
    /// "List of friends' records", the player's among them, and "friends' profile pictures".
    static inline std::vector<StrukturaPrijatelja> ListaStructPrijatelja;
    static inline std::vector<IDiSlika> ProfileSlikePrijatelja;

private:
    void onAwake() override;
};
