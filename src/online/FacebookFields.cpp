// The small requests of the social manager that the screens do not make today: single fields of the player record,
// a few graph reads and the achievements.

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "online/CloudRecords.h"
#include "online/FacebookManager.h"
#include "online/Online.h"
#include "platform/Http.h"
#include "ui/LanguageCodes.h"
#include "ui/Spinner.h"

using nlohmann::json;
using namespace CloudRecords;

namespace {

platform::SocialNetwork& network() { return Online::social(); }

/// Changes some fields of the player record; a failure changes nothing.
void saveUserFields(json fields) {
    // Signed out, the call ends here: the fields are not kept back for a later sign-in.
    if (!FacebookManager::isLoggedIn()) return;
    saveOwn(userClass, std::move(fields), [](bool saved) {
        if (!saved) logDebug("A field of the player record was not saved");
    });
}

/// Hands the player's record of a class on, once it is found.
void readOwn(const char* className, std::function<void(const json&)> then) {
    // When nobody is signed in, the request fails or no usable record comes back, `then` is not
    // called at all. A caller must therefore not leave anything to it that has to happen in every
    // case.
    if (!FacebookManager::isLoggedIn()) return;
    findOwn(className, [then = std::move(then)](const platform::CloudReply& found) {
        // The order of the tests matters: `objects[0]` may be touched only once the list is known
        // not to be empty. The object test lets the readers use `value()`, which throws on JSON
        // that is not an object.
        if (found.ok() && !found.objects.empty() && found.objects[0].is_object()) then(found.objects[0]);
    });
}

/// A count of the record; nothing when the field is missing, negative or not a whole number.
std::optional<int> countOf(const json& record, const char* field) {
    const auto value = record.find(field);
    // The end test comes first because the end iterator must not be dereferenced. Comparing as
    // long long keeps a large number from being cut down to some other int: 2147483647 passes,
    // 2147483648 gives nothing, and so does 3.0, which JSON holds as a floating-point number.
    if (value == record.end() || !value->is_number_integer() || value->get<long long>() < 0 ||
        value->get<long long>() > std::numeric_limits<int>::max())
        return {};
    return value->get<int>();
}

void readCount(const char* field, std::function<void(int)> read) {
    // Only the pointer is captured, and it is used again when the reply comes, so `field` must
    // outlive the request. The callers pass string literals, which do.
    readOwn(userClass, [field, read = std::move(read)](const json& record) {
        // The condition asks whether there is a count, not whether it differs from zero, so a
        // stored 0 is handed on too. `read` is tested because calling an empty std::function
        // throws.
        if (const auto count = countOf(record, field); count && read) read(*count);
    });
}

// The text of a purchase field, but only in the form that isOwnedItems accepts; a missing field,
// another JSON type or a refused text gives nothing, so the caller can keep what it has.
std::optional<std::string> ownedOf(const json& record, const char* field) {
    const auto value = record.find(field);
    if (value == record.end() || !value->is_string() || !isOwnedItems(value->get<std::string>())) return {};
    return value->get<std::string>();
}

}  // namespace

// Single fields of the player record

void FacebookManager::SacuvajBrojNovcica(int numCoins) { saveUserFields({{"Coins", numCoins}}); }
// The double braces build a JSON object rather than an array, because the library turns a list
// made up of pairs led by a string into an object: 12 gives {"Banana": 12}. The key must stay the
// one that ProcitajBrojBanana reads.
void FacebookManager::SacuvajBrojBanana(int BrojBanana) { saveUserFields({{"Banana", BrojBanana}}); }
void FacebookManager::SacuvajScore(int GlobalScore) { saveUserFields({{"Score", GlobalScore}}); }
// ProcitajLanguage hands on only values found in languageCodes, so a value outside that list would
// not come back through it.
void FacebookManager::SacuvajLanguage(const std::string& NoviJezik) { saveUserFields({{"Language", NoviJezik}}); }
void FacebookManager::SacuvajPowerShield(int BrojPowerShield) { saveUserFields({{"PowerShield", BrojPowerShield}}); }
void FacebookManager::SacuvajPowerMagnet(int BrojPowerMagnet) { saveUserFields({{"PowerMagnet", BrojPowerMagnet}}); }

void FacebookManager::SacuvajPowerDoubleCoins(int BrojPowerDoubleCoins) {
    saveUserFields({{"PowerDoubleCoins", BrojPowerDoubleCoins}});
}

// The three counts travel in a single save instead of three. They are plain ints, so swapped
// arguments would still compile; ProcitajSveMoci hands them on in this same order.
void FacebookManager::SacuvajSveMoci(int shields, int magnets, int doubleCoins) {
    saveUserFields({{"PowerShield", shields}, {"PowerMagnet", magnets}, {"PowerDoubleCoins", doubleCoins}});
}

void FacebookManager::SacuvajKupljeneStvari(const std::string& hats, const std::string& shirts,
                                            const std::string& backPacks) {
    // ProcitajKupljeneStvari reads these same three keys and takes the texts back only if
    // isOwnedItems accepts each of them.
    saveUserFields(
        {{"UserSveKupovineHats", hats}, {"UserSveKupovineShirts", shirts}, {"UserSveKupovineBackPacks", backPacks}});
}

void FacebookManager::ProcitajKupljeneStvari() {
    // The mirrors are static, so the callback needs no hold on this component and works whether or
    // not it still exists when the reply comes.
    readOwn(userClass, [](const json& record) {
        const auto hats = ownedOf(record, "UserSveKupovineHats");
        const auto shirts = ownedOf(record, "UserSveKupovineShirts");
        const auto backPacks = ownedOf(record, "UserSveKupovineBackPacks");
        // The three go together: one unsound text keeps all three mirrors as they are.
        if (!hats || !shirts || !backPacks) return;
        UserSveKupovineHats = *hats, UserSveKupovineShirts = *shirts, UserSveKupovineBackPacks = *backPacks;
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
    readOwn(userClass, [read = std::move(read)](const json& record) {
        const json language = record.value("Language", json());
        // The type test must precede the search, since `get<std::string>()` throws on any other
        // type. A missing field has become null through the default above and is turned away here
        // as well.
        if (!language.is_string() || std::ranges::find(languageCodes, language.get<std::string>()) == languageCodes.end())
            return;
        if (read) read(language.get<std::string>());
    });
}

void FacebookManager::ProcitajSveMoci(std::function<void(int, int, int)> read) {
    readOwn(userClass, [read = std::move(read)](const json& record) {
        // All three counts or none: with 3 shields, 0 magnets and 1 double coins the reader gets
        // (3, 0, 1), but if one field is missing or negative it is not called, so it has no
        // partial result to deal with.
        const auto shields = countOf(record, "PowerShield"), magnets = countOf(record, "PowerMagnet"),
                   doubleCoins = countOf(record, "PowerDoubleCoins");
        if (shields && magnets && doubleCoins && read) read(*shields, *magnets, *doubleCoins);
    });
}

void FacebookManager::ProcitajScoreNaNivoima(
    std::function<void(int, const std::vector<int>&, const std::vector<int>&, const std::string&)> read) {
    readOwn(levelsClass, [read = std::move(read)](const json& record) {
        // `levels` lives only until this callback returns, and the vectors and the text are passed
        // by reference, so a reader that wants them later has to copy them.
        if (const auto levels = readLevels(record); levels && read)
            read(levels->maxLevel, levels->scores, levels->stars, levels->bonusLevels);
    });
}

// Graph reads

void FacebookManager::GetProfilePicture() {
    // The path is built from `User`, which onStart and LoginCallback fill from the network; the
    // request makes sense only after one of them has run for a signed-in player.
    const std::string path = "/" + User + "/picture?redirect=true&height=64&type=normal&width=64";
    Online::then(network().graph("GET", path), [self = Ref(*this)](const platform::SocialAnswer& answer) {
        if (self) self->MyPictureCallback(answer);
    });
}

void FacebookManager::MyPictureCallback(const platform::SocialAnswer& answer) {
    // Four values per pixel are expected, so a 64 by 64 picture must bring 64 * 64 * 4 = 16384 of
    // them. The cast comes first so that the product is worked out in size_t rather than int, and
    // the signs are tested before that cast could turn a negative width into a huge one.
    const bool whole = answer.ok() && answer.width > 0 && answer.height > 0 &&
                       answer.rgba.size() == std::size_t(answer.width) * answer.height * 4;
    if (!whole) return hideSpinner();
    // The picture is stored before the button is looked up, so it is kept even in a scene that has
    // no "FaceButton". A failed answer has returned above and leaves the earlier picture in place.
    ProfilePicture = Sprite::fromPixels(answer.width, answer.height, answer.rgba);
    if (Object* face = findObject("FaceButton"))
        if (auto* renderer = face->tryGet<SpriteRenderer>()) renderer->sprite = ProfilePicture;
}

void FacebookManager::GetRodjendan() {
    Online::then(network().graph("GET", "/me?fields=birthday"), [self = Ref(*this)](const platform::SocialAnswer& answer) {
        if (self) self->MyBirthdayCallback(answer);
    });
}

void FacebookManager::MyBirthdayCallback(const platform::SocialAnswer& answer) {
    const auto me = Online::objectOf(answer);
    if (!me) return hideSpinner();
    const json birthday = me->value("birthday", json());
    // A string is taken without its JSON quotes, null or a missing field becomes an empty text,
    // and another type is kept as its JSON text, so the number 1990 would give "1990".
    UserRodjendan = birthday.is_string() ? birthday.get<std::string>() : birthday.is_null() ? "" : birthday.dump();
}

void FacebookManager::GetFacebookHighScore(std::function<void(int)> read) {
    Online::then(network().graph("GET", "me?fields=scores"), [read = std::move(read)](const platform::SocialAnswer& answer) {
        const auto me = Online::objectOf(answer);
        if (!me) return;
        const json rows = me->value("scores", json::object()).value("data", json());
        // Only the first row counts: {"scores": {"data": [{"score": 1200}, {"score": 900}]}} hands
        // on 1200. With no rows `read` is not called, so "no score yet" is not reported as 0.
        if (!rows.is_array() || rows.empty() || !rows[0].is_object()) return;
        const json score = rows[0].value("score", json());
        if (score.is_number_integer() && read) read(score.get<int>());
    });
}

void FacebookManager::SpisakSvihFacebookPrijatelja() {
    // The inner query collects the ids of the player's friends, the outer one keeps those who use
    // this application. The plus signs stand for spaces in the address.
    const std::string query = "/fql?q=SELECT+uid,name,pic_square+FROM+user+WHERE+is_app_user=1+AND+uid+IN+"
                              "(SELECT+uid2+FROM+friend+WHERE+uid1=me())";
    Online::then(network().graph("GET", query), [self = Ref(*this)](const platform::SocialAnswer& answer) {
        if (self) self->SviPrijateljiFacebookCallback(answer);
    });
}

void FacebookManager::SviPrijateljiFacebookCallback(const platform::SocialAnswer& answer) {
    const auto body = Online::objectOf(answer);
    // The list is emptied only after this test, so a failed or malformed answer leaves the friends
    // of the last good one.
    if (!body || !body->value("data", json()).is_array()) return hideSpinner();
    Prijatelji.clear();
    for (const json& row : (*body)["data"]) {
        if (!row.is_object() || !row.contains("name")) continue;
        const json uid = row.value("uid", json());
        // An id may come as text or as a number: 1042 is stored as "1042". `dump()` on a string
        // would keep the quotation marks, hence the separate case.
        Prijatelji.push_back(uid.is_string() ? uid.get<std::string>() : uid.dump());
    }
}

// Achievements

void FacebookManager::GetFacebookGameAchievements() {
    // The answer only goes to the log and touches no member, so the callback captures nothing.
    Online::then(network().graph("GET", appId() + "/achievements"), [](const platform::SocialAnswer& answer) {
        const auto body = Online::objectOf(answer);
        if (!body || !body->value("data", json()).is_array()) return;
        for (const json& row : (*body)["data"])
            if (row.is_object() && row.value("title", json()).is_string())
                logDebug("An achievement of the game: " + row["title"].get<std::string>());
    });
}

void FacebookManager::DodajFacebookAchievement(const std::string& URLAchivmenta) {
    Online::then(network().graph("POST", "me/achievements", {{"achievement", URLAchivmenta}}), [](const auto&) {});
}

void FacebookManager::ObrisiFacebookAchievement(const std::string& UrlACH) {
    // The address is one value of the query: escaped, it cannot add parameters of its own.
    Online::then(network().graph("DELETE", "me/achievements?achievement=" + platform::urlEncode(UrlACH)),
                 [](const auto&) {});
}

void FacebookManager::ProveraFacebookAchievmenta() {
    Online::then(network().graph("GET", "me/achievements"), [](const auto&) {});
}
