/*
 * Holds the interface's texts in static strings and overwrites them with those of the chosen
 * language. On awakening, the component takes the language's code from the store and calls
 * `RefreshTexts`, which checks the code and loads two resources: one whose children are matched by
 * position, and one whose children are matched by name. The strings are shared by the whole
 * program, so a reload changes them for every later reader, but not the copies already taken.
 */
#include "ui/LanguageManager.h"

#include <algorithm>
#include <map>

#include "engine/Engine.h"
#include "engine/scene/Resources.h"
#include "ui/LanguageCodes.h"

// Starts as "_en", so there is a valid code even before `onAwake` has read the store.
std::string LanguageManager::chosenLanguage(defaultLanguage);

// From here to `FrozenIsland` the texts are filled by their place in the table of `readTexts`, not
// by name or by the order of these definitions. A new one needs a place there too, or it stays
// English in every language.
std::string LanguageManager::Collect = "Collect";
std::string LanguageManager::LogIn = "Log In";
std::string LanguageManager::Free = "Free";
std::string LanguageManager::Coins = "Coins";
std::string LanguageManager::Music = "Music";
std::string LanguageManager::Sound = "Sound";
std::string LanguageManager::Language = "Language";
std::string LanguageManager::Settings = "Settings";
std::string LanguageManager::ResetProgress = "Reset Progress";
std::string LanguageManager::ResetTutorials = "Reset Tutorials";
std::string LanguageManager::LogOut = "Log Out";
std::string LanguageManager::Leaderboard = "Leaderboard";
std::string LanguageManager::InviteAndEarn = "Invite and earn";
std::string LanguageManager::InviteFriendsAndEarn = "Invite friends and earn";
std::string LanguageManager::FreeCoins = "Free Coins";
std::string LanguageManager::Shop = "Shop";
std::string LanguageManager::Customize = "Customize";
std::string LanguageManager::PowerUps = "Power-Ups";
std::string LanguageManager::WatchVideo = "Watch Video";
std::string LanguageManager::Banana = "Banana";
std::string LanguageManager::DoubleCoins = "Double Coins";
std::string LanguageManager::CoinsMagnet = "Coins Magnet";
std::string LanguageManager::Shield = "Shield";
std::string LanguageManager::New = "New";
std::string LanguageManager::Preview = "Preview";
std::string LanguageManager::Buy = "Buy";
std::string LanguageManager::Equip = "Equip";
std::string LanguageManager::Unequip = "Unequip";
std::string LanguageManager::ShareAndEarn = "Share and earn";
std::string LanguageManager::PostAndEarn = "Post and earn";
std::string LanguageManager::TweetAndEarn = "Tell and earn";
std::string LanguageManager::LogInAndEarn = "Log In and earn";
std::string LanguageManager::Level = "Level";
std::string LanguageManager::Mission = "Mission";
std::string LanguageManager::Invite = "Invite";
std::string LanguageManager::BonusLevel = "Bonus Level";
std::string LanguageManager::Unlock = "Unlock";
std::string LanguageManager::No = "No";
std::string LanguageManager::Yes = "Yes";
std::string LanguageManager::NoVideo = "No videos available, please try again later";
std::string LanguageManager::NotEnoughBananas = "Not enough bananas";
std::string LanguageManager::Loading = "Loading";
std::string LanguageManager::Tip = "Tip";
std::string LanguageManager::Tips = "Tips";
std::string LanguageManager::ComingSoon = "Coming Soon";
std::string LanguageManager::TapScreenToStart = "Tap Screen To Start!";
std::string LanguageManager::Pause = "Pause";
std::string LanguageManager::KeepPlaying = "Keep Playing";
std::string LanguageManager::LevelFailed = "Level Failed";
std::string LanguageManager::LevelCompleted = "Level Completed";
std::string LanguageManager::RateThisGame = "Rate this game";
std::string LanguageManager::DoYouLikeOurGame = "Do you like our game?";
std::string LanguageManager::Cancel = "Cancel";
std::string LanguageManager::Rate = "Rate";
std::string LanguageManager::Congratulations = "Congratulations!";
std::string LanguageManager::NewLevelsComingSoon = "New levels coming soon!";
// The line break is part of the text and gives each of the two gestures its own line.
std::string LanguageManager::TutorialTapJump = "1-TAP anywhere to JUMP\n2-TAP and HOLD to JUMP HIGHER";
std::string LanguageManager::TutorialGlide = "When in the AIR you can TAP and HOLD to GLIDE slowly to the ground";
std::string LanguageManager::TutorialSwipe = "SWIPE DOWN at great heights to perform a deadly super drop!";
std::string LanguageManager::NoInternet = "No internet";
std::string LanguageManager::CheckInternet = "Check your internet connection";
std::string LanguageManager::HowWouldYouRate = "How would you rate our game?";
std::string LanguageManager::Downloading = "Downloading...";
std::string LanguageManager::Maintenance = "Maintenance";
std::string LanguageManager::BeBackSoon = "We'll be back soon";
std::string LanguageManager::Ok = "OK";
std::string LanguageManager::Reward = "Reward";
std::string LanguageManager::DailyReward = "Daily Reward";
std::string LanguageManager::Day = "Day";
std::string LanguageManager::Play = "Play";
std::string LanguageManager::Marrowvale = "Marrowvale";
std::string LanguageManager::SavannaIsland = "Savanna Island";
std::string LanguageManager::JungleIsland = "Jungle Island";
std::string LanguageManager::TempleIsland = "Temple Island";
std::string LanguageManager::VolcanoIsland = "Volcano Island";
std::string LanguageManager::Completed = "Completed";
std::string LanguageManager::Share = "Share";
std::string LanguageManager::FollowUsOnFacebook = "Follow us";
std::string LanguageManager::LoadingTip1 = "Don't miss Tips and Tricks in the Loading Screen, they can be useful.";
std::string LanguageManager::LoadingTip2 = "Want to keep playing? Spend one of your bananas to continue running.";
std::string LanguageManager::LoadingTip3 = "Jump on enemies' heads to knock'em out.";
// Has position 83 in `readTexts`, apart from the other five islands at 70 to 74, so a loop over
// neighbouring positions would not find all six.
std::string LanguageManager::FrozenIsland = "Frozen Island";
// From here on the texts are filled by name in `readStandInTexts`. Their order is free, but each
// needs an entry in the map there to be translated.
std::string LanguageManager::SignInHere = "Sign in on this computer";
std::string LanguageManager::ProfilesStayHere =
    "Profiles live on this computer only. No password; nothing is sent anywhere.";
std::string LanguageManager::ProgressOnServer =
    "Profiles live on this computer; no password. Your name and progress are kept on the cloud server of settings.ini.";
std::string LanguageManager::NoProfilesYet = "Nobody has a profile on this computer yet. Make the first one!";
std::string LanguageManager::NewProfile = "New profile";
std::string LanguageManager::YourName = "Your name";
std::string LanguageManager::NameTaken = "That name is taken";
// The limits are written into the sentence and not filled in, so a change of them means changing
// this text and its translations.
std::string LanguageManager::NameNeeded = "Choose a name of 1 to 24 letters";
std::string LanguageManager::InviteFriends = "Invite friends";
// A translation has to keep the "{}": `fillIn` returns a text without it unchanged, and the number
// would not appear.
std::string LanguageManager::InviteToPlay = "Invite them to play? Each friend earns you {} coins.";
std::string LanguageManager::NobodyToInvite =
    "Nobody else has a profile on this computer yet. Friends who make one can play with you.";
std::string LanguageManager::PostGoesHere = "The post goes to your page on this computer.";
std::string LanguageManager::OnlyOnThisComputer = "On this computer only: nothing is sent anywhere.";
std::string LanguageManager::YouLikeThePage = "You like the page of {} on this computer.";
std::string LanguageManager::FollowMarrowvale = "Follow Marrowvale";
std::string LanguageManager::FollowOrvantel = "Follow Orvantel, our studio";
std::string LanguageManager::PagesAreLikedOnMaps = "You can follow our pages on an island map: tap the ship there.";
std::string LanguageManager::AdNotice = "A pretend ad of our own. No ad network is connected.";
std::string LanguageManager::AdBannerNotice = "AD  ·  a pretend banner of our own  ·  no ad network is connected";
std::string LanguageManager::Advertisement = "Advertisement";
std::string LanguageManager::AdVideoHeadline = "Banana Juice, the Jungle's Finest!";
std::string LanguageManager::AdPromoHeadline = "Visit Marrowvale's Six Islands!";
std::string LanguageManager::PretendVideo = "pretend video";
std::string LanguageManager::PretendAd = "pretend ad";
// Filled with "5" this reads "Reward in 5 s · closing now gives nothing".
std::string LanguageManager::RewardIn = "Reward in {} s · closing now gives nothing";
std::string LanguageManager::ClosesIn = "Closes by itself in {} s";
std::string LanguageManager::ResetAllProgress = "Reset all progress?";

void LanguageManager::onAwake() {
    object().setName("LanguageManager");
    object().keepAcrossScenes();
    // A player with no stored choice gets "_en". A stored code is taken as it is, since
    // `RefreshTexts` does the checking.
    chosenLanguage = store().getString(storedKey, defaultLanguage);
    // Has to follow the line above, because it loads whatever `chosenLanguage` holds at that
    // moment.
    RefreshTexts();
    logDebug("Chosen Languafe iz Language Mangaer: " + chosenLanguage);
}

// The strings are replaced in place, one resource after the other, and nothing is rolled back:
// when the second load throws, the texts by position are already in the new language and the
// others still in the old one. An unknown code is corrected in `chosenLanguage` itself, but the
// correction is not written to the store here.
void LanguageManager::RefreshTexts() {
    // The code may come from a damaged save or a cloud profile, and is about to become part of a path.
    if (std::ranges::find(languageCodes, chosenLanguage) == languageCodes.end()) chosenLanguage = defaultLanguage;
    // For "_de" this is "xmls/inGameText/Language_de"; the code brings its own underscore.
    readTexts(Resources::text("xmls/inGameText/Language" + chosenLanguage));
    // A text that this resource lacks keeps what the last load gave it, which after a change of
    // language may be in the previous one.
    readStandInTexts(Resources::text("xmls/inGameText/StandIns" + chosenLanguage));
}

// Works on its own copy of the text, so the shared string keeps its "{}" for the next call.
std::string LanguageManager::fillIn(std::string text, std::string_view value) {
    // The 2 is the length of "{}". The search runs once, so a second "{}" stays, and so does one
    // that came in with the value.
    if (const auto place = text.find("{}"); place != std::string::npos) text.replace(place, 2, value);
    return text;
}

// The table fixes the order of the language files: child 0 goes to `Collect`, child 70 to
// `Marrowvale`, child 83 to `FrozenIsland`. An entry added or removed in the middle shifts all
// later texts in every language. The two null entries, positions 81 and 82, keep the count right
// for children that are passed over. Element names are not compared, so two swapped children go
// unnoticed.
void LanguageManager::readTexts(const Element& root) {
    // clang-format off
    static constexpr std::array<std::string*, 84> byPosition = {
        &Collect, &LogIn, &Free, &Coins, &Music,
        &Sound, &Language, &Settings, &ResetProgress, &ResetTutorials,
        &LogOut, &Leaderboard, &InviteAndEarn, &InviteFriendsAndEarn, &FreeCoins,
        &Shop, &Customize, &PowerUps, &WatchVideo, &Banana,
        &DoubleCoins, &CoinsMagnet, &Shield, &New, &Preview,
        &Buy, &Equip, &Unequip, &ShareAndEarn, &PostAndEarn,
        &TweetAndEarn, &LogInAndEarn, &Level, &Mission, &Invite,
        &BonusLevel, &Unlock, &No, &Yes, &NoVideo,
        &NotEnoughBananas, &Loading, &Tip, &Tips, &ComingSoon,
        &TapScreenToStart, &Pause, &KeepPlaying, &LevelFailed, &LevelCompleted,
        &RateThisGame, &DoYouLikeOurGame, &Cancel, &Rate, &Congratulations,
        &NewLevelsComingSoon, &TutorialTapJump, &TutorialGlide, &TutorialSwipe, &NoInternet,
        &CheckInternet, &HowWouldYouRate, &Downloading, &Maintenance, &BeBackSoon,
        &Ok, &Reward, &DailyReward, &Day, &Play,
        &Marrowvale, &SavannaIsland, &JungleIsland, &TempleIsland, &VolcanoIsland,
        &Completed, &Share, &FollowUsOnFacebook, &LoadingTip1, &LoadingTip2,
        &LoadingTip3, nullptr, nullptr, &FrozenIsland,
    };
    // clang-format on

    logDebug(fmt::format("Ukupno ima {} xml elemenata", root.children.size()));
    // Whatever follows the last position is not this reader's.
    for (std::size_t position = 0; position < byPosition.size(); ++position) {
        // Reached when the children run out early: with 60 of them, positions 0 to 59 are already
        // written when position 60 fails. With exactly 84 the loop ends before this can be true.
        if (position == root.children.size()) root.fail(fmt::format("a language has {} texts", byPosition.size()));
        // The content is copied as it stands, so an empty element gives an empty text and not the
        // English one.
        if (std::string* field = byPosition[position]) *field = root.children[position].content;
    }
}

// Goes through the children and not through the fields, which is why a missing text is no error
// while an unknown one is. When a name occurs twice, the later child wins.
void LanguageManager::readStandInTexts(const Element& root) {
    // Built once, at the first call. The keys are the element names used in the resources, so a
    // renamed field must keep its old key unless the files change with it.
    static const std::map<std::string, std::string*, std::less<>> byName = {
        {"SignInHere", &SignInHere},
        {"ProfilesStayHere", &ProfilesStayHere},
        {"ProgressOnServer", &ProgressOnServer},
        {"NoProfilesYet", &NoProfilesYet},
        {"NewProfile", &NewProfile},
        {"YourName", &YourName},
        {"NameTaken", &NameTaken},
        {"NameNeeded", &NameNeeded},
        {"InviteFriends", &InviteFriends},
        {"InviteToPlay", &InviteToPlay},
        {"NobodyToInvite", &NobodyToInvite},
        {"PostGoesHere", &PostGoesHere},
        {"OnlyOnThisComputer", &OnlyOnThisComputer},
        {"YouLikeThePage", &YouLikeThePage},
        {"FollowMarrowvale", &FollowMarrowvale},
        {"FollowOrvantel", &FollowOrvantel},
        {"PagesAreLikedOnMaps", &PagesAreLikedOnMaps},
        {"AdNotice", &AdNotice},
        {"AdBannerNotice", &AdBannerNotice},
        {"Advertisement", &Advertisement},
        {"AdVideoHeadline", &AdVideoHeadline},
        {"AdPromoHeadline", &AdPromoHeadline},
        {"PretendVideo", &PretendVideo},
        {"PretendAd", &PretendAd},
        {"RewardIn", &RewardIn},
        {"ClosesIn", &ClosesIn},
        {"ResetAllProgress", &ResetAllProgress},
    };
    for (const Element& text : root.children) {
        const auto field = byName.find(text.name);
        // Stops at the first unknown name; the children before it have been taken by then, those
        // after it have not.
        if (field == byName.end()) text.fail(fmt::format("there is no text <{}>", text.name));
        *field->second = text.content;
    }
}
