#include <climits>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/text/TextMesh.h"
#include "online/CloudRecords.h"
#include "online/FacebookManager.h"
#include "online/Online.h"
#include "progress/Progress.h"
#include "progress/StoredKeys.h"
#include "ui/CheckInternetConnection.h"
#include "ui/LanguageCodes.h"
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

/// Tells `done`, if any, of a failure when nobody is signed in.
bool refusedSignedOut(const std::function<void(bool)>& done) {
    if (FacebookManager::isLoggedIn()) return false;
    if (done) done(false);
    return true;
}

/// Changes the player's oldest record of a class; `done`, if any, is told whether it was saved. A missing record
/// fails.
void saveOwn(const char* className, json fields, std::function<void(bool)> done) {
    const auto tell = [done = std::move(done)](bool saved) {
        if (done) done(saved);
    };
    findOwn(className, [className, fields = std::move(fields), tell](const auto& found) {
        const json* record = found.ok() && !found.objects.empty() ? &found.objects[0] : nullptr;
        if (!record || !record->value("objectId", json()).is_string()) return tell(false);
        Online::then(cloud().update(className, (*record)["objectId"].get<std::string>(), fields),
                     [tell](const platform::CloudReply& saved) { tell(saved.ok()); });
    });
}

/// A find that found nothing, or a record that the store made.
bool isRecord(const platform::CloudReply& found) {
    return found.objects.empty() ||
           (found.objects[0].is_object() && found.objects[0].value("objectId", json()).is_string());
}

/// Hands the signed-in player's record on, once it is found.
void readOwnUser(std::function<void(const json&)> then) {
    if (!FacebookManager::isLoggedIn()) return;
    findOwn(userClass, [then = std::move(then)](const platform::CloudReply& found) {
        if (found.ok() && !found.objects.empty() && found.objects[0].is_object()) then(found.objects[0]);
    });
}

/// A count of the record; nothing when the field is missing, negative or not a whole number.
std::optional<int> countOf(const json& record, const char* field) {
    const json value = record.value(field, json());
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > INT_MAX) return {};
    return value.get<int>();
}

void readCount(const char* field, std::function<void(int)> read) {
    readOwnUser([field, read = std::move(read)](const json& record) {
        if (const auto count = countOf(record, field); count && read) read(*count);
    });
}

std::optional<std::string> ownedItemsOf(const json& record, const char* field, Wardrobe::Category category) {
    const json value = record.value(field, json());
    if (!value.is_string() || !isOwnedItems(value.get<std::string>(), category)) return {};
    return value.get<std::string>();
}

bool isLanguageCode(const std::string& code) { return std::ranges::find(languageCodes, code) != languageCodes.end(); }

/// The player record's fields that are the player's progress: the friends counted meanwhile are not.
json progressOf(json user) {
    user.erase("NumberOfFriends");
    return user;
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
    bonusLevels = StagesParser::bonusLevels;
    if (!levels.is_null()) {
        // An unsound level keeps the device's own, as a friend's unsound record is left out: the rest is taken.
        const Levels read = readOwnLevels(levels);
        ownRecord = {User, read.scores, read.stars, read.maxLevel};
        bonusLevels = read.bonusLevels;
    }
    if (!user.is_null()) {
        StagesParser::languageBefore = LanguageManager::chosenLanguage;
        readUser(user);
        nePostojiKorisnik = false;
        return levels.is_null() ? makeLevelRecord(asked) : GetFacebookFriendScores();
    }
    if (!levels.is_null()) return remakeUser(asked);

    // A first sign-in: the record holds the reward, which is paid once the sign-in completes.
    nePostojiKorisnik = true;
    using S = StagesParser;
    InicijalizujKorisnika(User, S::currentMoney + S::LoginReward, S::currentPoints, LanguageManager::chosenLanguage,
                          S::currentBananas, S::powerup_shields, S::powerup_magnets, S::powerup_doublecoins,
                          S::svekupovineGlava, S::svekupovineMajica, S::svekupovineLedja,
                          [self = Ref(*this), asked](bool made) {
                              if (!self || asked != self->serial) return;
                              if (!made) return self->signInFailed("the new player record was not made");
                              self->rewardDue = true;
                              self->makeLevelRecord(asked);
                          });
}

// The player has played before, for the level record is there, but the player record is lost or cannot be read. This
// is no first sign-in: no reward is paid, the level record is taken as a returning player's, and a player record of
// the device's belongings and outfit takes the place of the lost one, beside whatever could not be read.
void FacebookManager::remakeUser(int asked) {
    nePostojiKorisnik = false;
    StagesParser::languageBefore = LanguageManager::chosenLanguage;
    readUser(json::object());
    json record = userFields();
    record.update({{idField, User}, {"Name", UserName}});
    Online::then(cloud().create(userClass, record), [self = Ref(*this), asked](const platform::CloudReply& made) {
        if (!self || asked != self->serial) return;
        if (!made.ok()) return self->signInFailed("the player record was not made again: " + made.error);
        self->GetFacebookFriendScores();
    });
}

void FacebookManager::makeLevelRecord(int asked) {
    using S = StagesParser;
    InicijalizujScoreNaNivoima(
        S::StarsPoNivoima, S::PointsPoNivoima, S::maxLevel, S::bonusLevels, [self = Ref(*this), asked](bool made) {
            if (!self || asked != self->serial) return;
            if (!made) return self->signInFailed("the new level record was not made");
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
        screens.coinsReward(reward);
    } else if (const Object* gui = findObject("_GUI")) {
        if (Object* coins = gui->findBelow("INTERFACE HOLDER/_TopLeft/Coins/Coins Number"))
            start(StagesParser::moneyCounter(reward, coins->get<TextMesh>()));
    }
    // This device now holds this player's progress: the next start keeps it rather than the older cloud copy.
    StagesParser::lastLoggedUser = User;
    store().setString(StoredKeys::lastUser, User);
    store().setInt("Logout", 0);
    store().save();
    // The record just made holds the device's values: the mirrors take them without asking. It wears nothing yet,
    // so the next upload takes the outfit up.
    StagesParser::languageBefore = LanguageManager::chosenLanguage;
    readUser(json::object());
    Progress::markChanged();
    scoreToSet = StagesParser::currentPoints;
    proveraPublish_ActionPermisije();
}

void FacebookManager::ProcitajPodatkeKorisnika() {
    StagesParser::languageBefore = LanguageManager::chosenLanguage;
    if (!isLoggedIn()) return readUser(json::object());
    findOwn(userClass, [](const platform::CloudReply& found) {
        // A failed read leaves the device's values in the mirrors; either way they are ready.
        const bool read = found.ok() && isRecord(found) && !found.objects.empty();
        readUser(read ? found.objects[0] : json::object());
    });
}

// Uploads

void FacebookManager::pushCloudCopy() {
    if (StagesParser::ServerUpdate != StagesParser::ChangedLocally || !isLoggedIn() || !FacebookObject) return;
    FacebookManager& social = *FacebookObject;
    // Until the merge of a sign-in is over, the device's progress may be about to give way to the cloud's: what it
    // has to upload goes after the merge, which decides what that is.
    if (social.signingIn) return void(social.pushAfterSignIn = true);
    // The menu's exit and the window's close that follows it ask for the same upload.
    if (social.uploading) return void(social.pushAgain = true);
    social.uploading = true;
    social.scoreToSet = StagesParser::currentPoints;
    social.proveraPublish_ActionPermisije();
    social.pushEverything([self = Ref(social)](bool, bool) {
        if (!self) return;
        self->uploading = false;
        if (std::exchange(self->pushAgain, false)) pushCloudCopy();
    });
}

void FacebookManager::pushEverything(std::function<void(bool, bool)> done) {
    if (!isLoggedIn()) {
        if (done) done(false, false);
        return;
    }
    // What is sent now; the state reaches "uploaded" only if the progress is still that once both are saved.
    using S = StagesParser;
    const json levels = levelFields(), user = userFields();
    SacuvajScoreNaNivoima(S::PointsPoNivoima, S::StarsPoNivoima, S::maxLevel, S::bonusLevels,
                          [self = Ref(*this), levels, user, done = std::move(done)](bool levelsSaved) {
                              const auto both = [levels, user, levelsSaved, done](bool userSaved) {
                                  const bool saved = levelsSaved && userSaved;
                                  const bool current =
                                      levelFields() == levels && progressOf(userFields()) == progressOf(user);
                                  if (saved && current && S::ServerUpdate != S::InStep)
                                      Progress::setCloudState(S::Uploaded);
                                  if (done) done(saved, current);
                              };
                              if (!self) return both(false);
                              self->UpdateujPodatkeKorisnika(
                                  S::currentMoney, S::currentPoints, LanguageManager::chosenLanguage, S::currentBananas,
                                  S::powerup_magnets, S::powerup_shields, S::powerup_doublecoins, S::svekupovineGlava,
                                  S::svekupovineMajica, S::svekupovineLedja, S::ledja, S::glava, S::majica, S::imaUsi,
                                  S::imaKosu, NumberOfFriends, both);
                          });
}

// The two records one by one

void FacebookManager::InicijalizujKorisnika(const std::string& KorisnikovID, int numCoins, int Score,
                                            const std::string& Jezik, int Banana, int Shield, int Magnet,
                                            int DoubleCoins, const std::string& UserSveKupovineHats,
                                            const std::string& UserSveKupovineShirts,
                                            const std::string& UserSveKupovineBackPacks,
                                            std::function<void(bool)> done) {
    if (refusedSignedOut(done)) return;
    json record = newUser(KorisnikovID, UserName, numCoins);
    record.update({{"Score", Score},
                   {"Language", Jezik},
                   {"Banana", Banana},
                   {"PowerShield", Shield},
                   {"PowerMagnet", Magnet},
                   {"PowerDoubleCoins", DoubleCoins},
                   {"UserSveKupovineHats", UserSveKupovineHats},
                   {"UserSveKupovineShirts", UserSveKupovineShirts},
                   {"UserSveKupovineBackPacks", UserSveKupovineBackPacks}});
    Online::then(cloud().create(userClass, record), [done = std::move(done)](const platform::CloudReply& made) {
        if (!made.ok()) logDebug("The new player record was not made: " + made.error);
        if (done) done(made.ok());
    });
}

void FacebookManager::InicijalizujScoreNaNivoima(const LevelValues& NizBrojZvezdaPoNivou,
                                                 const LevelValues& NizScorovaPoNivoima, int MaxNivo,
                                                 const std::string& BonusLevels, std::function<void(bool)> done) {
    json record = levelFields(NizScorovaPoNivoima, NizBrojZvezdaPoNivou, MaxNivo, BonusLevels);
    record[idField] = User;
    Online::then(cloud().create(levelsClass, record), [done = std::move(done)](const platform::CloudReply& made) {
        if (!made.ok()) logDebug("The new level record was not made: " + made.error);
        if (done) done(made.ok());
    });
}

void FacebookManager::SacuvajScoreNaNivoima(const LevelValues& ScorePoNivoima, const LevelValues& BrojZvezdaPoNivoima,
                                            int TrenutniNivoIgraca, const std::string& BonusLevels,
                                            std::function<void(bool)> done) {
    if (refusedSignedOut(done)) return;
    saveOwn(levelsClass, levelFields(ScorePoNivoima, BrojZvezdaPoNivoima, TrenutniNivoIgraca, BonusLevels),
            std::move(done));
}

void FacebookManager::UpdateujPodatkeKorisnika(int BrojCoina, int Score, const std::string& Jezik, int Banana,
                                               int PowerMagnet, int PowerShield, int PowerDoubleCoins,
                                               const std::string& UserSveKupovineHats,
                                               const std::string& UserSveKupovineShirts,
                                               const std::string& UserSveKupovineBackPacks, int Ledja, int Glava,
                                               int Telo, bool ears, bool hair, int NumberOfFriends,
                                               std::function<void(bool)> done) {
    if (refusedSignedOut(done)) return;
    saveOwn(
        userClass,
        userFields(BrojCoina, Score, Jezik, Banana, PowerMagnet, PowerShield, PowerDoubleCoins, UserSveKupovineHats,
                   UserSveKupovineShirts, UserSveKupovineBackPacks, Ledja, Glava, Telo, ears, hair, NumberOfFriends),
        std::move(done));
}

// Single fields of the player record, and their readers. A failure changes nothing.

void FacebookManager::saveUserFields(json fields) {
    if (isLoggedIn()) saveOwn(userClass, std::move(fields), {});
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

void FacebookManager::ProcitajKupljeneStvari() {
    readOwnUser([](const json& record) {
        const auto hats = ownedItemsOf(record, "UserSveKupovineHats", Wardrobe::Hats);
        const auto shirts = ownedItemsOf(record, "UserSveKupovineShirts", Wardrobe::Shirts);
        const auto backpacks = ownedItemsOf(record, "UserSveKupovineBackPacks", Wardrobe::Backpacks);
        // The three go together: one unsound text keeps all three mirrors as they are.
        if (!hats || !shirts || !backpacks) return;
        UserSveKupovineHats = *hats, UserSveKupovineShirts = *shirts, UserSveKupovineBackPacks = *backpacks;
    });
}

void FacebookManager::ProcitajBrojNovcica(std::function<void(int)> read) { readCount("Coins", std::move(read)); }
void FacebookManager::ProcitajBrojBanana(std::function<void(int)> read) { readCount("Banana", std::move(read)); }
void FacebookManager::ProcitajScore(std::function<void(int)> read) { readCount("Score", std::move(read)); }
void FacebookManager::ProcitajPowerShield(std::function<void(int)> read) { readCount("PowerShield", std::move(read)); }
void FacebookManager::ProcitajPowerMagnet(std::function<void(int)> read) { readCount("PowerMagnet", std::move(read)); }

void FacebookManager::ProcitajPowerDoubleCoins(std::function<void(int)> read) {
    readCount("PowerDoubleCoins", std::move(read));
}

void FacebookManager::ProcitajLanguage(std::function<void(const std::string&)> read) {
    readOwnUser([read = std::move(read)](const json& record) {
        const json language = record.value("Language", json());
        if (!language.is_string() || !isLanguageCode(language.get<std::string>())) return;
        if (read) read(language.get<std::string>());
    });
}

void FacebookManager::ProcitajSveMoci(std::function<void(int, int, int)> read) {
    readOwnUser([read = std::move(read)](const json& record) {
        const auto shields = countOf(record, "PowerShield"), magnets = countOf(record, "PowerMagnet"),
                   doubleCoins = countOf(record, "PowerDoubleCoins");
        if (shields && magnets && doubleCoins && read) read(*shields, *magnets, *doubleCoins);
    });
}

void FacebookManager::ProcitajScoreNaNivoima(
    std::function<void(int, const std::vector<int>&, const std::vector<int>&, const std::string&)> read) {
    if (!isLoggedIn()) return;
    findOwn(levelsClass, [read = std::move(read)](const platform::CloudReply& found) {
        if (!found.ok() || found.objects.empty()) return;
        if (const auto levels = readLevels(found.objects[0]); levels && read)
            read(levels->maxLevel, levels->scores, levels->stars, levels->bonusLevels);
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
                screens.clearLeaderboard();
                self->GetFacebookFriendScores();
            });
        },
        [] { hideSpinner(); });
}
