/*
 * Takes the player through signing in to and out of the social network, and loads the friends'
 * scores, pictures and level records. LoginCallback marks a sign-in as loading and starts the
 * existence check; once GetFacebookFriendScores has its list, two chains of requests run side by
 * side, and the second call of loadingArmDone completes the sign-in. The friend requests carry the
 * value of `serial` with them, and their answers are dropped if it has changed meanwhile. While
 * `signingIn` is set, a log-out is put off until finishSignIn or signInFailed settles it. The
 * stored "Logovan" value outlives the run and tells the next start whether the loading was
 * completed.
 */
#include "online/FacebookManager.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/scene/Type.h"
#include "online/CloudRecords.h"
#include "online/LocalSocialDialog.h"
#include "online/Online.h"
#include "progress/Progress.h"
#include "progress/StagesParser.h"
#include "progress/StoredKeys.h"
#include "ui/CheckInternetConnection.h"
#include "ui/Spinner.h"

using nlohmann::json;

namespace {

/// 1 once a sign-in has finished loading, 0 while it loads.
constexpr const char* signedInKey = "Logovan";
// Rows of the score list that the main menu gets. Friends beyond them are still loaded, but their
// rows and pictures are not sent to the menu.
constexpr std::size_t menuRows = 10;

platform::SocialNetwork& network() { return Online::social(); }

std::string appId() { return config().text("social_app_id", "marrowvale"); }

}  // namespace

void FacebookManager::describe(Type<FacebookManager>& type) {
    type.method("FacebookLogin", &FacebookManager::FacebookLogin)
        .method("OpenPage", &FacebookManager::OpenPage)
        .method("CheckLikes", &FacebookManager::CheckLikes)
        .method("DaLiPostojiKorisnik", &FacebookManager::DaLiPostojiKorisnik);
}

// Both must agree: the network may still remember a user while the game has not taken the sign-in
// up, as autoLogin expects.
bool FacebookManager::isLoggedIn() { return Ulogovan && network().loggedIn(); }

void FacebookManager::onAwake() {
    FacebookObject = this;
    object().keepAcrossScenes();
}

void FacebookManager::onStart() {
    UserSveKupovineHats = store().getString("UserSveKupovineHats", "0#0#");
    UserSveKupovineShirts = store().getString("UserSveKupovineShirts", "0#0#0#0#0#0#0#0#");
    UserSveKupovineBackPacks = store().getString("UserSveKupovineBackPacks", "0#0#0#0#0#0#");
    // A sign-in that never finished loading, say because the game was closed meanwhile, is not taken up again.
    if (network().loggedIn() && store().getInt(signedInKey, 0) != 1) network().logOut();
    Ulogovan = network().loggedIn();
    User = network().userId();
}

// Signing in

void FacebookManager::FacebookLogin() {
    LocalSocialDialog* dialog = LocalSocialDialog::find();
    // Without a dialog the sign-in is reported as failed, so that a screen waiting in signInFrom
    // still gets its answer.
    if (!dialog) return LoginCallback(false);
    dialog->signIn([self = Ref(*this)](bool success) {
        if (self) self->LoginCallback(success);
    });
}

void FacebookManager::signInFrom(Origin origin, std::function<void(bool signedIn)> ended) {
    if (isLoggedIn()) {
        if (ended) ended(true);
        return;
    }
    // A screen still waiting on an earlier sign-in is given back first.
    endSignIn(false);
    // The origin and the callback must be in place before FacebookLogin, which can end the sign-in
    // at once when there is no dialog. Setting the callback any earlier would let endSignIn(false)
    // above use it up.
    MestoPozivanjaLogina = origin;
    signInEnded = std::move(ended);
    FacebookLogin();
}

void FacebookManager::endSignIn(bool signedIn) {
    // The member is emptied before the call, so the screen is told once, and a callback that
    // starts another sign-in from within does not have its new callback wiped afterwards.
    if (const auto ended = std::exchange(signInEnded, {})) ended(signedIn);
}

void FacebookManager::LoginCallback(bool success) {
    if (!success || !network().loggedIn()) {
        hideSpinner();
        return endSignIn(false);
    }
    // Raising the number makes answers still on their way for an earlier sign-in stale; they
    // compare it with the number they were sent with.
    ++serial;
    signingIn = true;
    zavrsioUcitavanje = rewardDue = false;
    Ulogovan = true;
    User = network().userId();
    // Written out at once, before any loading: if the game closes midway, onStart finds 0 and
    // signs the player out instead of going on with a half-loaded sign-in.
    store().setInt(signedInKey, 0);
    store().save();

    GetFacebookName();
    if (MestoPozivanjaLogina < MainMenu || MestoPozivanjaLogina > IslandMap) {
        signingIn = false;
        return endSignIn(true);
    }
    showLoading();
    // recordsArm appends to this list, so records left from an earlier pass would otherwise appear
    // twice.
    ListaStructPrijatelja.clear();
    DaLiPostojiKorisnik();
}

void FacebookManager::showLoading() const {
    const char* camera = MestoPozivanjaLogina == MainMenu ? "Main Camera" : "GUICamera";
    if (const Object* found = findObject(camera))
        showSpinner(*found);
    else
        showSpinner();
}

void FacebookManager::signInFailed(const std::string& why) {
    logDebug("The sign-in is undone: " + why);
    // Raised first, so that picture and record answers still on their way find another number and
    // cannot carry on the loading that is being undone.
    ++serial;
    signingIn = zavrsioUcitavanje = rewardDue = false;
    network().logOut();
    Ulogovan = false;
    // Runs after the log-out, so the mirrors are filled from the local progress and not from the
    // cloud.
    ProcitajPodatkeKorisnika();
    hideSpinner();
    if (CheckInternetConnection* connection = findComponent<CheckInternetConnection>()) connection->openPopup();
    endSignIn(false);
    // Signed out again, there is nothing to upload or to log out of.
    pushAfterSignIn = false;
    // A log-out that was waiting for this sign-in is told false, as it did not take place by way
    // of an upload.
    if (const auto logOutDue = std::exchange(logOutAfterSignIn, {})) logOutDue(false);
}

void FacebookManager::GetFacebookName() {
    Online::then(network().graph("GET", "me?fields=id,name"), GetFacebookNameCallback);
}

// A name that does not come leaves the one received so far; the sign-in goes on under its spinner.
void FacebookManager::GetFacebookNameCallback(const platform::SocialAnswer& answer) {
    if (const auto me = Online::objectOf(answer); me && me->value("name", json()).is_string())
        UserName = me->value("name", "");
}

void FacebookManager::autoLogin() {
    // The key is first written by LoginCallback, so without it no sign-in has got that far on this
    // device.
    if (!store().has(signedInKey)) return;
    if (isLoggedIn()) {
        // What an earlier run had yet to upload, now that the menu has read the whole progress, outfit and all.
        pushCloudCopy();
        // The score list and the pictures reach the menu only under this origin, and nobody
        // pressed a login button that would have set it.
        MestoPozivanjaLogina = MainMenu;
        BrojPrijatelja = 0;
        Korisnici.clear(), Scorovi.clear(), Imena.clear();
        forgetFriends();
        return GetFacebookFriendScores();
    }
    // The network remembers its user; with nobody remembered the player signs in from the button.
    if (network().loggedIn() && store().getInt(signedInKey, 0) == 1) LoginCallback(true);
}

void FacebookManager::loadingArmDone() {
    // The first chain to finish finds false, leaves true behind and returns; the second finds true
    // and goes on. finishSignIn sets the flag back to false, ready for the next sign-in.
    if (!std::exchange(zavrsioUcitavanje, true)) return;
    hideSpinner();
    finishSignIn();
}

void FacebookManager::finishSignIn() {
    if (std::exchange(rewardDue, false)) firstSignInReward();
    // Only here does the stored value become 1, after both ends of the loading are in; from now on
    // a restart takes the sign-in up again.
    store().setInt(signedInKey, 1);
    store().save();
    switch (MestoPozivanjaLogina) {
        case MainMenu: RefreshujScenu1PosleLogina(); break;
        case AllWorlds: RefreshujScenu2PosleLogina(); break;
        case IslandMap: RefreshujScenu3PosleLogina(); break;
        default: break;
    }
    // Cleared before the lines below, because logOut puts itself off while `signingIn` is set and
    // would only queue itself again.
    zavrsioUcitavanje = signingIn = false;
    endSignIn(true);
    // What fell due while the sign-in loaded.
    if (const auto logOutDue = std::exchange(logOutAfterSignIn, {})) {
        // The log-out uploads everything itself, so a separate upload that was waiting is dropped.
        pushAfterSignIn = false;
        return logOut(logOutDue);
    }
    if (std::exchange(pushAfterSignIn, false)) pushCloudCopy();
}

void FacebookManager::RefreshujScenu1PosleLogina() { screens.signedIn(); }

void FacebookManager::RefreshujScenu2PosleLogina() {
    if (Object* login = findObject("FB Login")) login->setActive(false);
    screens.closeAllMapsPopup();
}

void FacebookManager::RefreshujScenu3PosleLogina() {
    if (Object* login = findObject("FB Login")) login->setActive(false);
    screens.closeMapPopup();
}

// Signing out

void FacebookManager::FacebookLogout() {
    if (!network().loggedIn()) return;
    network().logOut();
    Ulogovan = false;
    screens.wipeProgress();
}

void FacebookManager::logOut(std::function<void(bool)> done) {
    if (!isLoggedIn() || logOutUnderWay) return;
    // The log-out's upload, too, waits for the merge of a sign-in that is loading.
    if (signingIn) return void(logOutAfterSignIn = std::move(done ? done : [](bool) {}));
    logOutUnderWay = true;
    showLoading();
    uploadForLogOut(std::move(done));
}

void FacebookManager::uploadForLogOut(std::function<void(bool)> done) {
    StagesParser::ServerUpdate = StagesParser::LoggingOut;
    // The lambda is mutable so that `done` can be moved on to the next round. A save that is
    // already outdated starts another one with `logOutUnderWay` still set, which turns away a
    // second log-out; saved and current signs out; not saved keeps everything.
    pushEverything([self = Ref(*this), done = std::move(done)](bool saved, bool current) mutable {
        // Say a reward paid under the spinner: what the cloud holds is already older than the device's progress.
        if (saved && !current && self) return self->uploadForLogOut(std::move(done));
        if (self) self->logOutUnderWay = false;
        const bool uploaded = saved && current;
        if (uploaded) {
            // Wipes the local progress, so it may run only in this branch, where the cloud is
            // known to hold that progress as it is now.
            FacebookLogout();
            FacebookObject->forgetFriends();
            screens.signedOut();
        } else {
            // Everything stays, and goes up again with the next upload.
            Progress::markChanged();
            hideSpinner();
            if (CheckInternetConnection* connection = findComponent<CheckInternetConnection>()) connection->openPopup();
        }
        if (done) done(uploaded);
    });
}

void FacebookManager::onApplicationPause(bool paused) {
    if (paused) return pushCloudCopy();
    // A sign-in that lost its loading is dropped; one still loading is not.
    if (store().has(signedInKey) && store().getInt(signedInKey, 0) == 0 && network().loggedIn() && !signingIn) {
        network().logOut();
        Ulogovan = zavrsioUcitavanje = false;
        BrojPrijatelja = 0;
        if (MestoPozivanjaLogina == MainMenu) screens.signedOut();
        Korisnici.clear(), Scorovi.clear(), Imena.clear();
        forgetFriends();
    }
}

// Friends

void FacebookManager::forgetFriends() {
    ListaStructPrijatelja.clear();
    ProfileSlikePrijatelja.clear();
}

void FacebookManager::GetFacebookFriendScores() {
    const int asked = serial;
    Online::then(network().graph("GET", appId() + "/scores"), [self = Ref(*this), asked](const auto& answer) {
        if (!self || asked != self->serial) return;
        const auto list = Online::objectOf(answer);
        if (!list || !list->value("data", json()).is_array()) {
            // During a sign-in a missing list undoes the whole sign-in, since the two chains that
            // would complete it are not started. For a player already signed in, only the refresh
            // is given up.
            if (self->signingIn) return self->signInFailed("the friends' scores: " + answer.error);
            return hideSpinner();
        }
        self->Korisnici.clear(), self->Scorovi.clear(), self->Imena.clear();
        const json& rows = (*list)["data"];
        NumberOfFriends = static_cast<int>(rows.size());
        std::vector<FriendScore> shown;
        for (const json& row : rows) {
            if (!row.is_object() || !row.value("user", json()).is_object()) continue;
            const json& user = row["user"];
            const std::string id = user.value("id", json()).is_string() ? user["id"].get<std::string>() : "";
            if (id.empty()) continue;
            const json score = row.value("score", json(0));
            // The three lists share one index, so a row is either added to all of them or skipped
            // above. That index is also the row number under which a picture is later sent to the
            // menu.
            self->Korisnici.push_back(id);
            // The score is kept as text: 1200 becomes "1200", while a fraction or a text counts as
            // "0".
            self->Scorovi.push_back(score.is_number_integer() ? std::to_string(score.get<long long>()) : "0");
            self->Imena.push_back(user.value("name", json()).is_string() ? user["name"].get<std::string>() : "");
            if (shown.size() < menuRows) shown.push_back({self->Imena.back(), self->Scorovi.back(), id == User});
        }
        // The rows go to the menu before any picture is asked for, because a picture is addressed
        // by its row.
        if (MestoPozivanjaLogina == MainMenu) screens.friendScores(shown);
        self->startLoadingArms();
    });
}

void FacebookManager::startLoadingArms() {
    picturesArm(0, serial);
    // The time limit is fixed once for the whole chain of records, not anew for each friend.
    recordsArm(0, Time::real() + Online::answerSeconds, serial);
}

void FacebookManager::picturesArm(std::size_t next, int asked) {
    if (asked != serial || !Ulogovan) return;
    // Pictures are fetched one after another, each answer starting the next request: with three
    // friends the requests are 0, 1 and 2, and the call with 3 reports this chain as done. An
    // empty list is done at once.
    if (next == Korisnici.size()) {
        BrojPrijatelja = 0;
        return loadingArmDone();
    }
    GetFacebookFriendPicture(Korisnici[next], next, [self = Ref(*this), next, asked] {
        if (self) self->picturesArm(next + 1, asked);
    });
}

void FacebookManager::GetFacebookFriendPicture(const std::string& PrijateljevID, std::size_t row,
                                               std::function<void()> then) {
    if (!Ulogovan) return;
    const std::string path = PrijateljevID + "/picture?redirect=true&height=64&type=normal&width=64";
    Online::then(network().graph("GET", path), [self = Ref(*this), asked = serial, PrijateljevID, row,
                                                then = std::move(then)](const platform::SocialAnswer& answer) {
        // The answer of a sign-in that has since been undone is let go.
        if (!self || asked != self->serial) return;
        // A failed picture does not stop the chain: the callback ignores it and `then` runs all
        // the same.
        FacebookFriendPictureCallback(answer, PrijateljevID, row);
        if (then) then();
    });
}

void FacebookManager::FacebookFriendPictureCallback(const platform::SocialAnswer& result,
                                                    const std::string& PrijateljevID, std::size_t row) {
    if (!Online::isPicture(result) || !FacebookObject) return;
    ++FacebookObject->BrojPrijatelja;
    const Sprite picture = Sprite::fromPixels(result.width, result.height, result.rgba);
    ProfileSlikePrijatelja.push_back({PrijateljevID, picture});
    if (MestoPozivanjaLogina == MainMenu && row < menuRows) screens.friendPicture(static_cast<int>(row), picture);
}

void FacebookManager::recordsArm(std::size_t next, float budgetEnds, int asked) {
    if (asked != serial) return;
    // Once the budget is spent, the friends still to come are left out.
    if (next == Korisnici.size() || !Ulogovan || Time::real() > budgetEnds) return recordsArmDone();
    const std::string& id = Korisnici[next];
    // The existence check has already read the player's own record, which saves a request. The id
    // is compared because the record may belong to an earlier player.
    if (id == User && ownRecord.PrijateljID == User) {
        ListaStructPrijatelja.push_back(ownRecord);
        return recordsArm(next + 1, budgetEnds, asked);
    }
    ProcitajScorovePrijatelja(id, [self = Ref(*this), next, budgetEnds, asked] {
        if (self) self->recordsArm(next + 1, budgetEnds, asked);
    });
}

void FacebookManager::ProcitajScorovePrijatelja(const std::string& FriendID, std::function<void()> then) {
    if (!network().loggedIn()) {
        // Called even though nothing was asked for, so that recordsArm moves on and its chain
        // still comes to an end.
        if (then) then();
        return;
    }
    using namespace CloudRecords;
    Online::then(
        Online::cloud().find(levelsClass, idField, FriendID, 1),
        [self = Ref(*this), asked = serial, FriendID, then = std::move(then)](const platform::CloudReply& reply) {
            if (!self || asked != self->serial) return;
            // A friend with no record, or an unreadable one, is left out at once.
            const auto levels = reply.ok() && !reply.objects.empty() ? readLevels(reply.objects[0]) : std::nullopt;
            if (levels) {
                // The chest states are taken from the player's own record only, and an empty text
                // does not overwrite those already known.
                if (FriendID == User && !levels->bonusLevels.empty()) bonusLevels = levels->bonusLevels;
                ListaStructPrijatelja.push_back({FriendID, levels->scores, levels->stars, levels->maxLevel});
            }
            if (then) then();
        });
}

void FacebookManager::recordsArmDone() {
    // The cloud may still hold the scores from before a progress reset, so the player's own entry
    // is set to zero here. The smaller of the two lengths is used so that a record with fewer
    // scores than there are levels is not written past its end.
    if (resetovanScoreNaNulu == 1) {
        for (StrukturaPrijatelja& entry : ListaStructPrijatelja)
            if (entry.PrijateljID == User)
                std::fill_n(entry.scores.begin(), std::min<std::size_t>(entry.scores.size(), levelCount), 0);
        resetovanScoreNaNulu = 0;
        hideSpinner();
    }
    for (std::size_t i = 0; i < ListaStructPrijatelja.size(); ++i)
        if (ListaStructPrijatelja[i].PrijateljID == User) indexUListaStructPrijatelja = static_cast<int>(i);
    if (!Ulogovan) return hideSpinner();
    // With an existing record the merge takes over from here; with a newly made one there is
    // nothing to merge, and this chain reports its end directly.
    if (!nePostojiKorisnik)
        screens.mergeCloudCopy();
    else
        loadingArmDone();
}
