#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

class TextMesh;
struct Element;

/// The interface texts of the active language. To change language, set `chosenLanguage`, call `RefreshTexts`, and then
/// rewrite the texts on screen.
class LanguageManager : public Component {
public:
    /// The stored key of the player's choice.
    static constexpr std::string_view storedKey = "choosenLanguage";
    /// One of `languageCodes`, and the suffix of every per-language resource.
    static std::string chosenLanguage;

    /// Loads the texts of `chosenLanguage`, which first becomes English if it is no known code.
    /// Throws when the resource is missing, not well formed or too short.
    static void RefreshTexts();
    /// Takes the texts from the first 84 children of `root`, by position, and leaves any others. With too few it takes
    /// those there are, and throws.
    static void readTexts(const Element& root);
    /// Takes the texts of this computer's sign-in, friends' dialogs and pretend ads from the children of `root`, by
    /// name; one that is not there keeps its text. Throws at a name that is no such text.
    static void readStandInTexts(const Element& root);

    // Earlier ways of fitting a text, which `TextMeshEffects` has replaced.

    /// Packs the words into rows of fewer than `rowLimit` characters.
    static std::string SplitTextIntoRows(std::string originalText, int rowLimit);
    static std::string SplitInHalf(std::string toSplit) { return toSplit; }
    static void AdjustFontSize(TextMesh& toAdjust, bool rowSplit);
    /// "Helper function": the same wrapping, slowly enough to watch.
    static Routine helpfunk(Ref<TextMesh> toAdjust);

    // The texts, which are English until the first load.
    static std::string Collect, LogIn, Free, Coins, Music, Sound, Language, Settings, ResetProgress, ResetTutorials,
        LogOut, Leaderboard, InviteAndEarn, InviteFriendsAndEarn;

    static std::string FreeCoins, Shop, Customize, PowerUps, WatchVideo, Banana, DoubleCoins, CoinsMagnet, Shield, New,
        Preview, Buy, Equip, Unequip, ShareAndEarn, PostAndEarn, TweetAndEarn, LogInAndEarn;

    static std::string Level, Mission, Invite, BonusLevel, Unlock, No, Yes, NoVideo, NotEnoughBananas, Loading, Tip,
        Tips, ComingSoon;

    static std::string TapScreenToStart, Pause, KeepPlaying, LevelFailed, LevelCompleted, RateThisGame,
        DoYouLikeOurGame, Cancel, Rate, Congratulations, NewLevelsComingSoon, TutorialTapJump, TutorialGlide,
        TutorialSwipe;

    static std::string NoInternet, CheckInternet, HowWouldYouRate, Downloading, Maintenance, BeBackSoon, Ok, Reward,
        DailyReward, Day, Play;

    static std::string Completed, Share, FollowUsOnFacebook, LoadingTip1, LoadingTip2, LoadingTip3;

    /// The six islands. The first is also the game's short title.
    static std::string Marrowvale, SavannaIsland, JungleIsland, TempleIsland, VolcanoIsland, FrozenIsland;

    /// The dialogs of this computer's social network, from a file of their own beside the language's. In `InviteToPlay`
    /// and `YouLikeThePage` "{}" stands for the reward and the page. `ProgressOnServer` says what the sign-in sends
    /// when the cloud is a server.
    static std::string SignInHere, ProfilesStayHere, ProgressOnServer, NoProfilesYet, NewProfile, YourName, NameTaken,
        NameNeeded, InviteFriends, InviteToPlay, NobodyToInvite, PostGoesHere, OnlyOnThisComputer, YouLikeThePage;

    /// The like cards of the two pages, the game's and its makers', and where the pages are liked.
    static std::string FollowMarrowvale, FollowOrvantel, PagesAreLikedOnMaps;

    /// The cards that stand in for ads. In `RewardIn` and `ClosesIn` "{}" stands for the seconds left.
    static std::string AdNotice, AdBannerNotice, Advertisement, AdVideoHeadline, AdPromoHeadline, PretendVideo,
        PretendAd, RewardIn, ClosesIn;
    /// Asked before all progress is reset.
    static std::string ResetAllProgress;

    /// `text` with its first "{}" replaced by `value`.
    static std::string fillIn(std::string text, std::string_view value);

private:
    void onAwake() override;
};
