#include "engine/Engine.h"
#include "engine/text/TextMesh.h"
#include "menu/MainScene.h"
#include "online/CloudRecords.h"
#include "online/FacebookManager.h"
#include "online/Online.h"
#include "progress/Progress.h"
#include "progress/StoredKeys.h"
#include "ui/CheckInternetConnection.h"
#include "ui/LanguageManager.h"
#include "ui/Spinner.h"

using nlohmann::json;
using namespace CloudRecords;

namespace {

platform::CloudObjects& cloud() { return Online::cloud(); }
platform::SocialNetwork& network() { return Online::social(); }

/// The oldest record of the player in a class: two copies of the game may both have made one.
void findOwn(const char* className, std::function<void(const platform::CloudReply&)> then) {
    Online::then(cloud().find(className, idField, FacebookManager::User, 1), std::move(then));
}

/// Changes the player's oldest record of a class; `done` is told whether it was saved. A missing record fails.
void saveOwn(const char* className, json fields, std::function<void(bool)> done) {
    findOwn(className, [className, fields = std::move(fields), done = std::move(done)](const auto& found) {
        const json* record = found.ok() && !found.objects.empty() ? &found.objects[0] : nullptr;
        if (!record || !record->value("objectId", json()).is_string()) return done(false);
        Online::then(cloud().update(className, (*record)["objectId"].get<std::string>(), fields),
                     [done](const platform::CloudReply& saved) { done(saved.ok()); });
    });
}

/// A find that found nothing, or a record that the store made.
bool isRecord(const platform::CloudReply& found) {
    return found.objects.empty() ||
           (found.objects[0].is_object() && found.objects[0].value("objectId", json()).is_string());
}

}  // namespace

// The existence check that follows a sign-in. Every request of it must succeed: should one fail, the sign-in is
// undone, so that no local value can later overwrite a cloud copy that was never read.
void FacebookManager::DaLiPostojiKorisnik() {
    if (!network().loggedIn()) return ProcitajPodatkeKorisnika();
    const int asked = serial;
    findOwn(userClass, [self = Ref(*this), asked](const platform::CloudReply& users) {
        if (!self || asked != self->serial) return;
        if (!users.ok() || !isRecord(users)) return self->signInFailed("the player record: " + users.error);
        findOwn(levelsClass, [self, asked, users](const platform::CloudReply& levels) {
            if (!self || asked != self->serial) return;
            if (!levels.ok() || !isRecord(levels)) return self->signInFailed("the level record: " + levels.error);
            self->takeRecords(users.objects.empty() ? json() : users.objects[0],
                              levels.objects.empty() ? json() : levels.objects[0], asked);
        });
    });
}

void FacebookManager::takeRecords(const json& user, const json& levels, int asked) {
    ownRecord = {};
    if (!levels.is_null()) {
        const auto read = readLevels(levels);
        if (!read) return signInFailed("the level record cannot be read");
        ownRecord = {User, read->scores, read->stars, read->maxLevel};
        if (!read->bonusLevels.empty()) bonusLevels = read->bonusLevels;
    }
    if (!user.is_null()) {
        StagesParser::languageBefore = LanguageManager::chosenLanguage;
        readUser(user);
        nePostojiKorisnik = false;
        return levels.is_null() ? makeLevelRecord(asked) : GetFacebookFriendScores();
    }

    // A first sign-in: the record holds the reward, which is paid only once the record exists.
    nePostojiKorisnik = true;
    const int coins = StagesParser::currentMoney + StagesParser::LoginReward;
    Online::then(cloud().create(userClass, newUser(User, UserName, coins)),
                 [self = Ref(*this), asked, hasLevels = !levels.is_null()](const platform::CloudReply& made) {
                     if (!self || asked != self->serial) return;
                     if (!made.ok()) return self->signInFailed("the new player record: " + made.error);
                     self->firstSignInReward();
                     hasLevels ? self->GetFacebookFriendScores() : self->makeLevelRecord(asked);
                 });
}

void FacebookManager::makeLevelRecord(int asked) {
    json fields = levelFields();
    fields[idField] = User;
    Online::then(cloud().create(levelsClass, fields), [self = Ref(*this), asked](const platform::CloudReply& made) {
        if (!self || asked != self->serial) return;
        if (!made.ok()) return self->signInFailed("the new level record: " + made.error);
        self->ownRecord = {User,
                           {StagesParser::PointsPoNivoima.begin(), StagesParser::PointsPoNivoima.end()},
                           {StagesParser::StarsPoNivoima.begin(), StagesParser::StarsPoNivoima.end()},
                           StagesParser::maxLevel};
        self->GetFacebookFriendScores();
    });
}

void FacebookManager::firstSignInReward() {
    const int reward = StagesParser::LoginReward;
    Progress::addCoins(reward);
    if (MestoPozivanjaLogina == MainMenu) {
        MainScene::showCoinsReward(reward);
    } else if (const Object* gui = findObject("_GUI")) {
        if (Object* coins = gui->findBelow("INTERFACE HOLDER/_TopLeft/Coins/Coins Number"))
            start(StagesParser::moneyCounter(reward, coins->get<TextMesh>()));
    }
    // This device now holds this player's progress: the next start keeps it rather than the older cloud copy.
    StagesParser::lastLoggedUser = User;
    store().setString(StoredKeys::lastUser, User);
    store().setInt("Logout", 0);
    store().save();
    ProcitajPodatkeKorisnika();
    scoreToSet = StagesParser::currentPoints;
    proveraPublish_ActionPermisije();
}

void FacebookManager::ProcitajPodatkeKorisnika() {
    StagesParser::languageBefore = LanguageManager::chosenLanguage;
    readUser(json::object());
}

// Uploads

void FacebookManager::pushCloudCopy() {
    if (StagesParser::ServerUpdate != StagesParser::ChangedLocally || !isLoggedIn() || !FacebookObject) return;
    FacebookManager& social = *FacebookObject;
    social.scoreToSet = StagesParser::currentPoints;
    social.proveraPublish_ActionPermisije();
    social.pushEverything();
}

void FacebookManager::pushEverything(std::function<void(bool)> done) {
    if (!isLoggedIn()) {
        if (done) done(false);
        return;
    }
    // What is sent now; the state reaches "uploaded" only if the progress is still that once both are saved.
    const json levels = levelFields(), user = userFields();
    saveOwn(levelsClass, levels, [levels, user, done = std::move(done)](bool levelsSaved) {
        saveOwn(userClass, user, [levels, user, levelsSaved, done](bool userSaved) {
            const bool saved = levelsSaved && userSaved;
            const bool unchanged = levelFields() == levels && userFields() == user;
            if (saved && unchanged && StagesParser::ServerUpdate != StagesParser::InStep) {
                StagesParser::ServerUpdate = StagesParser::Uploaded;
                store().setInt("ServerUpdate", StagesParser::Uploaded);
                store().save();
            }
            if (done) done(saved);
        });
    });
}

// Single fields of the player record, and their readers. A failure changes nothing.

void FacebookManager::saveUserFields(json fields) {
    if (isLoggedIn()) saveOwn(userClass, std::move(fields), [](bool) {});
}

void FacebookManager::SacuvajBrojNovcica(int numCoins) { saveUserFields({{"Coins", numCoins}}); }
void FacebookManager::SacuvajBrojBanana(int BrojBanana) { saveUserFields({{"Banana", BrojBanana}}); }
void FacebookManager::SacuvajScore(int GlobalScore) { saveUserFields({{"Score", GlobalScore}}); }
void FacebookManager::SacuvajLanguage(const std::string& NoviJezik) { saveUserFields({{"Language", NoviJezik}}); }
void FacebookManager::SacuvajPowerShield(int count) { saveUserFields({{"PowerShield", count}}); }
void FacebookManager::SacuvajPowerMagnet(int count) { saveUserFields({{"PowerMagnet", count}}); }
void FacebookManager::SacuvajPowerDoubleCoins(int count) { saveUserFields({{"PowerDoubleCoins", count}}); }

void FacebookManager::SacuvajSveMoci(int shield, int magnet, int doubleCoins) {
    saveUserFields({{"PowerShield", shield}, {"PowerMagnet", magnet}, {"PowerDoubleCoins", doubleCoins}});
}

void FacebookManager::SacuvajKupljeneStvari(const std::string& hats, const std::string& shirts,
                                            const std::string& backpacks) {
    saveUserFields(
        {{"UserSveKupovineHats", hats}, {"UserSveKupovineShirts", shirts}, {"UserSveKupovineBackPacks", backpacks}});
}

// The readers refill the mirrors from the record; a bad value keeps the local one, as in a sign-in.
void FacebookManager::ProcitajSveIzOblaka() {
    if (!isLoggedIn()) return;
    findOwn(userClass, [](const platform::CloudReply& found) {
        if (found.ok() && isRecord(found) && !found.objects.empty()) readUser(found.objects[0]);
    });
}

// The cloud's side of a progress reset: the zero score is published, then the friends' scores come again.
void FacebookManager::resetCloudProgress() {
    if (!isLoggedIn()) return;
    showLoading();
    whenOnline(
        *this,
        [self = Ref(*this)] {
            if (!self) return;
            Progress::markChanged();
            self->resetovanScoreNaNulu = 2;
            self->scoreToSet = 0;
            self->publishScore(0, [self](bool published) {
                if (!self) return;
                if (!published) {
                    self->resetovanScoreNaNulu = 0;
                    return hideSpinner();
                }
                MestoPozivanjaLogina = MainMenu;
                if (MainScene* menu = findComponent<MainScene>()) menu->OcistiLeaderboard();
                self->GetFacebookFriendScores();
            });
        },
        [] { hideSpinner(); });
}
