/*
 * Carries out the player's dealings with the social network: invites, published scores, shared
 * levels, page likes, achievements and profile data. Requests go out through Online::then, and
 * their answers come back to callbacks, where the ones that need the manager hold a Ref and test
 * it first. Invites, shares and likes first pass through a LocalSocialDialog, so nothing is sent
 * until the player agrees. Publishing a score and sharing a level both begin with the permissions
 * answer, read by mayPublish. Rewards go to the balance in StagesParser through Progress, and
 * liked pages are remembered in the store under "Like" plus the page name.
 */
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "online/FacebookManager.h"
#include "online/LocalSocialDialog.h"
#include "online/Online.h"
#include "platform/Http.h"
#include "progress/Progress.h"
#include "ui/Labels.h"
#include "ui/LanguageManager.h"
#include "ui/Spinner.h"

using nlohmann::json;

namespace {

constexpr const char* title = "Marrowvale";
// OpenPage writes this number to the store; the coins that payLike adds come from
// StagesParser::likePageReward instead.
constexpr int likeReward = 1000;

platform::SocialNetwork& network() { return Online::social(); }

/// Whether a permissions answer grants publishing; nothing for an error or rubbish.
std::optional<bool> mayPublish(const platform::SocialAnswer& answer) {
    const auto body = Online::objectOf(answer);
    // A missing "data" reads as null, which is no array, so it counts as rubbish just as a wrong
    // type does.
    if (!body || !body->value("data", json()).is_array()) return {};
    for (const json& row : (*body)["data"])
        if (row.is_object() && row.value("permission", json()) == "publish_actions")
            return row.value("status", json()) == "granted";
    // A readable list without the permission is a plain no. Callers tell it apart from the empty
    // result: MyPermissionsCallback asks for a login on a no, but only hides the spinner on an
    // unreadable answer.
    return false;
}

std::string islandName(int world) {
    // Pointers, so the text is looked up at the call and follows the language loaded by then. The
    // order is that of the world indices: 0 gives Marrowvale, 5 gives FrozenIsland.
    const std::array<const std::string*, 6> names{&LanguageManager::Marrowvale,    &LanguageManager::SavannaIsland,
                                                  &LanguageManager::JungleIsland,  &LanguageManager::TempleIsland,
                                                  &LanguageManager::VolcanoIsland, &LanguageManager::FrozenIsland};
    // std::ssize is signed, so a negative index is compared as such; -1 or 6 gives an empty name.
    return world >= 0 && world < std::ssize(names) ? *names[world] : "";
}

std::vector<platform::SocialProfile> friendsOnThisMachine() {
    std::vector<platform::SocialProfile> friends = network().profiles();
    // The player has a profile here too and must not be invited by themselves.
    std::erase_if(friends, [](const platform::SocialProfile& profile) { return profile.id == FacebookManager::User; });
    return friends;
}

/// "Mia, Leo, Ana": the names that fit a line of the dialog, then "...".
std::string namesOf(const std::vector<platform::SocialProfile>& friends) {
    // Three friends are listed in full; with a fourth the line becomes "Mia, Leo, Ana, ...".
    constexpr std::size_t named = 3;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < std::min(friends.size(), named); ++i) names.push_back(friends[i].name);
    return join(names, ", ") + (friends.size() > named ? ", ..." : "");
}

}  // namespace

// Invites

void FacebookManager::FaceInvite() {
    // Signed out, this call only starts the login; the invite is not resumed from here.
    if (!network().loggedIn()) return FacebookLogin();
    LocalSocialDialog* dialog = LocalSocialDialog::find();
    const std::vector<platform::SocialProfile> friends = friendsOnThisMachine();
    if (!dialog) return;
    std::vector<std::string> ids;
    ids.reserve(friends.size());
    for (const platform::SocialProfile& profile : friends) ids.push_back(profile.id);
    const std::string text = friends.empty() ? LanguageManager::NobodyToInvite
                                             : namesOf(friends) + "\n" +
                                                   LanguageManager::fillIn(LanguageManager::InviteToPlay,
                                                                           std::to_string(StagesParser::InviteReward));
    dialog->confirm(LanguageManager::InviteFriends, text,
                    friends.empty() ? LanguageManager::Ok : LanguageManager::Invite, [ids](bool yes) {
                        // The dialog also opens with nobody to invite, and its Ok answers yes as
                        // well; the empty list is what keeps a request without recipients from
                        // being sent.
                        if (!yes || ids.empty()) return;
                        const std::string message = LanguageManager::Play + " \"" + title + "\"";
                        Online::then(network().appRequest(ids, message), InviteCallback);
                    });
}

void FacebookManager::InviteCallback(const platform::SocialAnswer& result) {
    const auto body = Online::objectOf(result);
    // A cancelled or failed request pays nothing.
    if (!body || !body->value("to", json()).is_array()) return;
    // Pays for each entry of "to": three recipients bring three times InviteReward.
    Progress::addCoins(static_cast<int>((*body)["to"].size()) * StagesParser::InviteReward);
    // The coin label is refreshed only in scenes with "Mapa" in their name, and after the coins
    // are added, as it shows currentMoney.
    if (contains(Scenes::name(), "Mapa"))
        if (Object* coins = findObject("INTERFACE HOLDER/_TopLeft/Coins/Coins Number"))
            setNumber(*coins, StagesParser::currentMoney);
}

// Publishing the score

void FacebookManager::proveraPublish_ActionPermisije() { publishScore(scoreToSet); }

// Runs in steps: permissions, then Publish_ActionsCallback, then SetFacebookHighScore. Each way
// out tells `done`, if there is one, true only for an accepted post; resetCloudProgress relies on
// that to finish or give up its reset. The score is copied, so a later change of scoreToSet does
// not alter what is sent.
void FacebookManager::publishScore(int score, const std::function<void(bool)>& done) {
    Online::then(network().graph("GET", "/me/permissions"), [self = Ref(*this), score, done](const auto& answer) {
        // The manager may be gone when the answer arrives; `done` must still hear of the failure.
        if (self) return self->Publish_ActionsCallback(answer, score, done);
        if (done) done(false);
    });
}

void FacebookManager::Publish_ActionsCallback(const platform::SocialAnswer& result, int score,
                                              const std::function<void(bool)>& done) {
    const auto granted = mayPublish(result);
    if (!granted) hideSpinner();
    // Without the grant nothing is posted, and nothing is asked.
    if (granted && *granted) return SetFacebookHighScore(score, done);
    // Reached both by a refusal and by an unreadable answer; `done` cannot tell them apart.
    if (done) done(false);
}

void FacebookManager::SetFacebookHighScore(int trenutniScore, const std::function<void(bool)>& done) {
    if (!network().loggedIn()) {
        if (done) done(false);
        return;
    }
    const platform::SocialForm form{{"score", std::to_string(trenutniScore)}};
    Online::then(network().graph("POST", "/me/scores?", form), [self = Ref(*this), done](const auto& answer) {
        // The callback runs only on a living manager; without one, `done` is told false.
        const bool published = self && self->SetFacebookScoreCallback(answer);
        if (done) done(published);
    });
}

bool FacebookManager::SetFacebookScoreCallback(const platform::SocialAnswer& result) {
    const bool published = Online::objectOf(result).has_value();
    // resetCloudProgress sets 2 while its zero score is on the way; an accepted post turns it into
    // 1. Other values stay, so ordinary publishing does not touch the reset state.
    if (published && resetovanScoreNaNulu == 2) resetovanScoreNaNulu = 1;
    return published;
}

// Sharing a won level

void FacebookManager::ProveriPermisije() {
    Online::then(network().graph("GET", "/me/permissions"), [self = Ref(*this)](const auto& answer) {
        if (self) self->MyPermissionsCallback(answer);
    });
}

// Three outcomes: an unreadable answer ends the attempt, a grant opens the share dialog for the
// current level, and a refusal leads to the login.
void FacebookManager::MyPermissionsCallback(const platform::SocialAnswer& result) {
    const auto granted = mayPublish(result);
    if (!granted) return hideSpinner();
    // The stage index counts from zero: index 4 is shared as level 5.
    if (*granted) return CallFBFeed(islandName(StagesParser::currSetIndex), StagesParser::currStageIndex + 1);
    // Set before the login starts, since the code after a sign-in reads it to choose where a
    // reward is shown.
    MestoPozivanjaLogina = IslandMap;
    FacebookLogin();
}

void FacebookManager::CallFBFeed(const std::string& ImeOstrva, int BrojNivoa) {
    LocalSocialDialog* dialog = LocalSocialDialog::find();
    if (!dialog) return;
    // Only this line is posted; the PostGoesHere text is added for the dialog alone.
    const std::string story =
        fmt::format("{}: {} - {} {}", LanguageManager::LevelCompleted, ImeOstrva, LanguageManager::Level, BrojNivoa);
    dialog->confirm(LanguageManager::Share, story + "\n\n" + LanguageManager::PostGoesHere, LanguageManager::Share,
                    [story](bool yes) {
                        if (yes) Online::then(network().feed(story), FeedCallback);
                    });
}

// The post needs nothing more.
void FacebookManager::FeedCallback(const platform::SocialAnswer& /*result*/) {}

// Liking a page

namespace {

// These names also form the store keys, such as "LikeOrvantel", so renaming one loses track of
// likes already stored under it.
constexpr std::array<const char*, 2> pages{"Marrowvale", "Orvantel"};

std::string pageId(std::string_view page) {
    // The page name serves as the fallback id when the configuration has none.
    return config().text(page == "Marrowvale" ? "game_page_id" : "maker_page_id", std::string(page));
}

}  // namespace

void FacebookManager::OpenPage() {
    if (std::ranges::find(pages, stranica) == pages.end()) return;
    IDstranice = pageId(stranica);
    otisaoDaLajkuje = true;
    store().setInt("otisaoDaLajkuje", likeReward);
    store().setString("IDstranice", IDstranice);
    store().setString("stranica", stranica);
    store().save();
    // The page of this computer's network is this dialog; closing it is the return to the game. Only a like that the
    // network takes for the first time pays: the network knows this player's likes on every computer.
    LocalSocialDialog* dialog = LocalSocialDialog::find();
    if (!dialog) return;
    dialog->confirm(FacebookManager::stranica, LanguageManager::fillIn(LanguageManager::YouLikeThePage, stranica),
                    LanguageManager::Ok, [self = Ref(*this), page = stranica, id = IDstranice](bool yes) {
                        // The exchange comes first so that the flag is cleared by a refusal too.
                        if (!std::exchange(otisaoDaLajkuje, false) || !yes || !self) return;
                        Online::then(network().graph("POST", id + "/likes"), [self, page](const auto& answer) {
                            const auto body = Online::objectOf(answer);
                            if (!self || !body) return;
                            // Only a true "new" pays. False, missing or of another type, it falls
                            // through: the page is marked as liked without coins.
                            if (const json fresh = body->value("new", json()); fresh.is_boolean() && fresh.get<bool>())
                                return self->payLike(page);
                            store().setInt("Like" + page, 1);
                            screens.likedPages();
                        });
                    });
}

// Marks pages the network already lists as liked, without paying. It only sets marks: a page
// missing from the list keeps the one it has.
void FacebookManager::CheckLikes() {
    if (!isLoggedIn()) return;
    Online::then(network().graph("GET", "me/likes"), [](const platform::SocialAnswer& answer) {
        const auto body = Online::objectOf(answer);
        if (!body || !body->value("data", json()).is_array()) return;
        for (const json& row : (*body)["data"]) {
            if (!row.is_object()) continue;
            for (const char* page : pages)
                if (row.value("id", json()) == pageId(page)) store().setInt(std::string("Like") + page, 1);
        }
        // Called once after the whole list, even if no page matched.
        screens.likedPages();
    });
}

void FacebookManager::payLike(const std::string& page) {
    hideSpinner();
    store().setInt("Like" + page, 1);
    // Must precede the display code below, which reads the new balance from currentMoney.
    Progress::addCoins(StagesParser::likePageReward);
    // The menu's shop greys its card and counts up; any other screen shows its own coins.
    screens.likedPages();
    // With a card shop open, only its own counter is animated; if that is not found, the label of
    // the other screens is not tried.
    if (Object* shop = screens.cardShop()) {
        if (Object* counter = shop->findBelow("Shop Interface/Coins/Coins Number"))
            start(StagesParser::moneyCounter(StagesParser::likePageReward, counter->get<TextMesh>()));
    } else if (Object* coins = findObject("INTERFACE HOLDER/_TopLeft/Coins/Coins Number")) {
        setNumber(*coins, StagesParser::currentMoney);
    }
    Progress::markChanged();
}

// Achievements

void FacebookManager::GetFacebookGameAchievements() {
    Online::then(network().graph("GET", config().text("social_app_id", "marrowvale") + "/achievements"),
                 [](const platform::SocialAnswer&) {});
}

void FacebookManager::DodajFacebookAchievement(const std::string& URLAchivmenta) {
    Online::then(network().graph("POST", "me/achievements", {{"achievement", URLAchivmenta}}),
                 [](const platform::SocialAnswer&) {});
}

void FacebookManager::ObrisiFacebookAchievement(const std::string& UrlACH) {
    // The address travels inside the query string, so it is encoded: a bare "&" in it would end
    // the parameter early.
    Online::then(network().graph("DELETE", "me/achievements?achievement=" + platform::urlEncode(UrlACH)),
                 [](const platform::SocialAnswer&) {});
}

void FacebookManager::ProveraFacebookAchievmenta() {
    Online::then(network().graph("GET", "me/achievements"), [](const platform::SocialAnswer&) {});
}

void FacebookManager::GetProfilePicture() {
    const std::string path = "/" + User + "/picture?redirect=true&height=64&type=normal&width=64";
    Online::then(network().graph("GET", path), [](const platform::SocialAnswer& answer) {
        if (!Online::isPicture(answer)) return hideSpinner();
        // The sprite takes its size from the answer, not from the 64 by 64 requested. It is kept
        // in a shared field, so it remains available when no "FaceButton" is on screen.
        ProfilePicture = Sprite::fromPixels(answer.width, answer.height, answer.rgba);
        if (Object* button = findObject("FaceButton"))
            if (SpriteRenderer* renderer = button->tryGet<SpriteRenderer>()) renderer->sprite = ProfilePicture;
    });
}

void FacebookManager::GetRodjendan() {
    Online::then(network().graph("GET", "/me?fields=birthday"), [self = Ref(*this)](const auto& answer) {
        const auto body = Online::objectOf(answer);
        if (!body) return hideSpinner();
        // An answer without a birthday text leaves the previous value in place.
        if (self && body->value("birthday", json()).is_string()) self->UserRodjendan = (*body)["birthday"];
    });
}

void FacebookManager::GetFacebookHighScore() {
    Online::then(network().graph("GET", "me?fields=scores"), [](const platform::SocialAnswer& answer) {
        const auto body = Online::objectOf(answer);
        if (!body) return;
        // Missing scores or data end up as an empty array, and nothing is logged.
        const json rows = body->value("scores", json::object()).value("data", json::array());
        if (rows.is_array() && !rows.empty()) logDebug("Published score: " + rows[0].value("score", json(0)).dump());
    });
}

// Asks for the friends who use the game and replaces the list of their ids.
void FacebookManager::SpisakSvihFacebookPrijatelja() {
    const std::string path =
        "/fql?q=SELECT+uid,name,pic_square+FROM+user+WHERE+is_app_user=1+AND+uid+IN+"
        "(SELECT+uid2+FROM+friend+WHERE+uid1=me())";
    Online::then(network().graph("GET", path), [self = Ref(*this)](const platform::SocialAnswer& answer) {
        const auto body = Online::objectOf(answer);
        if (!body || !body->value("data", json()).is_array()) return hideSpinner();
        if (!self) return;
        // Cleared only now that a sound list is here, so a failed request keeps the old friends.
        self->Prijatelji.clear();
        for (const json& row : (*body)["data"])
            if (row.is_object() && row.contains("name") && row.contains("uid"))
                self->Prijatelji.push_back(row["uid"].is_string() ? row["uid"].get<std::string>() : row["uid"].dump());
    });
}
