/*
 * Translates between a player's cloud records and the progress held in memory. One table,
 * forEachMirrored, ties each record field to its mirror in the social manager and its local value,
 * and the upload, the reading and both copying directions all walk it. readUser fills the mirrors,
 * and the local values behind them change only when adoptMirrors is called. Level records take
 * another path: they are returned as Levels, and nothing here writes them to the store.
 */
#include "online/CloudRecords.h"

#include <algorithm>
#include <regex>

#include "online/ExactInt.h"
#include "online/FacebookManager.h"
#include "progress/StagesParser.h"
#include "ui/LanguageCodes.h"
#include "ui/LanguageManager.h"

namespace CloudRecords {

using nlohmann::json;

namespace {

// The mirror first takes the local value and is overwritten only by a field that is present, of
// the right type and accepted by the test. Every early exit therefore leaves a usable value
// behind.
template <class T>
void take(const json& record, const char* field, T& mirror, T local, bool (*sound)(const T&)) {
    mirror = local;
    const auto value = record.find(field);
    if (value == record.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (value->is_boolean()) mirror = value->get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (const auto number = exactInt(*value); number && sound(*number)) mirror = *number;
    } else {
        if (value->is_string() && sound(value->get<std::string>())) mirror = value->get<std::string>();
    }
}

bool anyCount(const int& value) { return value >= 0; }
bool anyFlag(const bool&) { return true; }
bool isLanguage(const std::string& code) { return std::ranges::find(languageCodes, code) != languageCodes.end(); }
// The category is a template argument so that the test fits the plain function pointer in
// Mirrored, which has no room for a second parameter.
template <Wardrobe::Category category>
bool isItems(const std::string& text) {
    return isOwnedItems(text, category);
}

/// A worn item must be one of those owned, or none.
void takeItem(const json& record, const char* field, int& mirror, int local, const std::string& owned,
              Wardrobe::Category category) {
    mirror = local;
    const auto value = record.find(field);
    if (value == record.end()) return;
    const auto item = exactInt(*value);
    // The range test has to come before the item is used as an index into the parsed list below.
    if (!item || *item < Wardrobe::none || *item >= Wardrobe::itemCount(category)) return;
    if (*item == Wardrobe::none || Wardrobe::parseOwned(owned, Wardrobe::itemCount(category))[*item]) mirror = *item;
}

/// A value of the player record that the social manager mirrors: the record's field, the mirror, the local value and
/// what a sound value of the record is. A worn item has no test of its own: it must be one of the items that `owned`,
/// the mirror of its category's owned items, holds.
template <class T>
struct Mirrored {
    const char* field;
    // Both are references to the live values, so a visitor that assigns to them changes the game's
    // state at once.
    T& mirror;
    T& local;
    bool (*sound)(const T&) = nullptr;
    // Marks what adoptMirrors copies when only the outfit is asked for.
    bool outfit = false;
    const std::string* owned = nullptr;
    Wardrobe::Category category = Wardrobe::Hats;
};

/// Calls `visit` with every value that the cloud mirrors, in the order in which a record is read: the owned items
/// before the worn ones, which must be among them.
template <class Visit>
void forEachMirrored(Visit visit) {
    using S = StagesParser;
    using F = FacebookManager;
    using W = Wardrobe::Category;
    visit(Mirrored<int>{"Coins", F::UserCoins, S::currentMoney, anyCount});
    visit(Mirrored<int>{"Score", F::UserScore, S::currentPoints, anyCount});
    visit(Mirrored<std::string>{"Language", F::UserLanguage, LanguageManager::chosenLanguage, isLanguage});
    visit(Mirrored<int>{"Banana", F::UserBanana, S::currentBananas, anyCount});
    visit(Mirrored<int>{"PowerMagnet", F::UserPowerMagnet, S::powerup_magnets, anyCount});
    visit(Mirrored<int>{"PowerShield", F::UserPowerShield, S::powerup_shields, anyCount});
    visit(Mirrored<int>{"PowerDoubleCoins", F::UserPowerDoubleCoins, S::powerup_doublecoins, anyCount});
    visit(Mirrored<std::string>{"UserSveKupovineHats", F::UserSveKupovineHats, S::svekupovineGlava, isItems<W::Hats>,
                                true});
    visit(Mirrored<std::string>{"UserSveKupovineShirts", F::UserSveKupovineShirts, S::svekupovineMajica,
                                isItems<W::Shirts>, true});
    visit(Mirrored<std::string>{"UserSveKupovineBackPacks", F::UserSveKupovineBackPacks, S::svekupovineLedja,
                                isItems<W::Backpacks>, true});
    // Worn items are checked against the mirror of the owned items, not the local text, so hat and
    // hats are judged from the same record wherever its fields are sound.
    visit(Mirrored<int>{"GlavaItems", F::GlavaItem, S::glava, nullptr, true, &F::UserSveKupovineHats, W::Hats});
    visit(Mirrored<int>{"TeloItems", F::TeloItem, S::majica, nullptr, true, &F::UserSveKupovineShirts, W::Shirts});
    visit(
        Mirrored<int>{"LedjaItems", F::LedjaItem, S::ledja, nullptr, true, &F::UserSveKupovineBackPacks, W::Backpacks});
    visit(Mirrored<bool>{"Usi", F::Usi, S::imaUsi, anyFlag, true});
    visit(Mirrored<bool>{"Kosa", F::Kosa, S::imaKosu, anyFlag, true});
}

/// Entry `index` of a list of levels; none when the list is longer than the levels, since it then means something else.
std::optional<int> levelValue(const json& list, std::size_t index, int lowest, int highest) {
    // The length is tested on every call, so a list of 121 entries yields nothing even for entry
    // 0.
    if (!list.is_array() || list.size() > levelCount || index >= list.size()) return {};
    const auto number = exactInt(list[index]);
    if (!number || *number < lowest || *number > highest) return {};
    return number;
}

// Bounds are inclusive: stars of -1 and 3 pass, 4 does not.
constexpr int mostPoints = 1'000'000'000, mostStars = 3, lockedStars = -1;

/// A list of levels whose every entry is sound; nothing otherwise.
std::optional<std::vector<int>> intList(const json& record, const char* field, int lowest, int highest) {
    const auto list = record.find(field);
    if (list == record.end() || !list->is_array()) return {};
    std::vector<int> values;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto number = levelValue(*list, i, lowest, highest);
        // One unsound entry discards the whole list. An empty list is sound and gives an empty
        // vector, which differs from nothing.
        if (!number) return {};
        values.push_back(*number);
    }
    return values;
}

std::optional<int> highestLevel(const json& record) {
    // The record must be an object, because value() throws on other kinds of JSON; both callers
    // see to that first. A missing field becomes a JSON null.
    const auto highest = exactInt(record.value("MaxLevel", json()));
    if (!highest || *highest < 1 || *highest > levelCount) return {};
    return highest;
}

std::string bonusText(const json& record) {
    const json bonus = record.value("BonusLevels", json());
    // An empty result stands for a missing, mistyped or malformed text. It cannot be mistaken for
    // real states, since isBonusText needs at least one group.
    return bonus.is_string() && isBonusText(bonus.get<std::string>()) ? bonus.get<std::string>() : std::string();
}

}  // namespace

bool isBonusText(const std::string& text) {
    // Groups are joined by an underscore and the states within one by a hash: "0#1#-1#0_1#1#0#0"
    // is two groups and passes, while "0#1#0" is one state short and fails.
    static const std::regex form(R"((-1|0|1)(#(-1|0|1)){3}(_(-1|0|1)(#(-1|0|1)){3}){0,5})");
    return std::regex_match(text, form);
}

bool isOwnedItems(const std::string& text, Wardrobe::Category category) {
    static const std::regex form(R"(([01]#)*)");
    // Each item ends in a hash, so counting hashes counts items: "1#0#" is two, and "1#0" fails
    // the pattern. An empty text passes as no items, and a text may list fewer items than the
    // category has.
    return std::ranges::count(text, '#') <= Wardrobe::itemCount(category) && std::regex_match(text, form);
}

json userFields() {
    json fields{{"NumberOfFriends", FacebookManager::NumberOfFriends},
                {"OdgledaoShopTutorial", StagesParser::otvaraoShopNekad},
                {"JezikPromenjen", StagesParser::jezikPromenjen}};
    // The local values are sent, not the mirrors, so an upload does not depend on a record having
    // been read.
    forEachMirrored([&](const auto& value) { fields[value.field] = value.local; });
    return fields;
}

// The worn items arrive as backpack, hat, shirt but are written as hat, shirt, backpack. They are
// plain integers, so the compiler will not notice two of them swapped in a call.
json userFields(int coins, int score, const std::string& language, int bananas, int magnets, int shields,
                int doubleCoins, const std::string& hats, const std::string& shirts, const std::string& backpacks,
                int backpack, int hat, int shirt, bool ears, bool hair, int friends) {
    return {{"Coins", coins},
            {"Score", score},
            {"Language", language},
            {"Banana", bananas},
            {"PowerShield", shields},
            {"PowerMagnet", magnets},
            {"PowerDoubleCoins", doubleCoins},
            {"UserSveKupovineHats", hats},
            {"UserSveKupovineShirts", shirts},
            {"UserSveKupovineBackPacks", backpacks},
            {"GlavaItems", hat},
            {"TeloItems", shirt},
            {"LedjaItems", backpack},
            {"Usi", ears},
            {"Kosa", hair},
            {"NumberOfFriends", friends},
            {"OdgledaoShopTutorial", StagesParser::otvaraoShopNekad},
            {"JezikPromenjen", StagesParser::jezikPromenjen}};
}

json newUser(const std::string& id, const std::string& name, int coins) {
    json record = userFields();
    // update() replaces fields that are already there, so these values win over the local ones:
    // with 500 coins in the store and 100 passed in, the new record holds 100.
    record.update({{idField, id},
                   {"Name", name},
                   {"Coins", coins},
                   {"GlavaItems", 0},
                   {"TeloItems", 0},
                   {"LedjaItems", 0},
                   {"Usi", true},
                   {"Kosa", true}});
    return record;
}

json levelFields() {
    return levelFields(StagesParser::PointsPoNivoima, StagesParser::StarsPoNivoima, StagesParser::maxLevel,
                       StagesParser::bonusLevels);
}

json levelFields(const std::array<int, levelCount>& points, const std::array<int, levelCount>& stars, int maxLevel,
                 const std::string& bonusLevels) {
    return {{"LevelScore", points}, {"NumOfStars", stars}, {"MaxLevel", maxLevel}, {"BonusLevels", bonusLevels}};
}

void readUser(const json& record) {
    using S = StagesParser;
    forEachMirrored([&]<class T>(const Mirrored<T>& value) {
        if constexpr (std::is_same_v<T, int>) {
            // A worn item has a null test, so it has to branch off here; take would call through
            // that null pointer.
            if (value.owned)
                return takeItem(record, value.field, value.mirror, value.local, *value.owned, value.category);
        }
        take(record, value.field, value.mirror, value.local, value.sound);
    });
    // Mirror and local are the same variable here, so a sound value goes straight into the
    // progress store without waiting for adoptMirrors, and an unsound one changes nothing. The
    // plus turns the lambda into a function pointer, without which the template argument could not
    // be deduced.
    take(
        record, "OdgledaoShopTutorial", S::otvaraoShopNekad, S::otvaraoShopNekad,
        +[](const int& stage) { return stage >= 0 && stage <= 2; });
    take(
        record, "JezikPromenjen", S::jezikPromenjen, S::jezikPromenjen,
        +[](const int& picked) { return picked == 0 || picked == 1; });
    // Set last, once every mirror is filled. It is also set for a record without a single usable
    // field, in which case the mirrors hold the local values.
    FacebookManager::KorisnikoviPodaciSpremni = true;
}

void mirrorLocals() {
    forEachMirrored([](const auto& value) { value.mirror = value.local; });
}

// The mirrors must have been filled beforehand, for instance by readUser, as whatever they hold
// replaces the local progress. With Outfit, the coins, score, language, bananas and power-ups stay
// as they are.
void adoptMirrors(Mirrors which) {
    forEachMirrored([which](const auto& value) {
        if (which == Mirrors::All || value.outfit) value.local = value.mirror;
    });
}

std::optional<Levels> readLevels(const json& record) {
    if (!record.is_object()) return {};
    auto scores = intList(record, "LevelScore", 0, mostPoints);
    auto stars = intList(record, "NumOfStars", lockedStars, mostStars);
    const auto highest = highestLevel(record);
    // Scores and stars are paired by index, so 40 scores with 39 stars are refused. An unusable
    // bonus text does not refuse the record; it comes out empty.
    if (!scores || !stars || scores->size() != stars->size() || !highest) return {};
    return Levels{std::move(*scores), std::move(*stars), *highest, bonusText(record)};
}

Levels readOwnLevels(const json& record) {
    using S = StagesParser;
    // Anything but an object is replaced by an empty one, so value() cannot throw and every level
    // falls back to the local store.
    const json fields = record.is_object() ? record : json::object();
    const json scores = fields.value("LevelScore", json()), stars = fields.value("NumOfStars", json());
    Levels levels{{}, {}, highestLevel(fields).value_or(S::maxLevel), bonusText(fields)};
    // The loop runs over all levels, not over the lists, so the result is always full length: with
    // 40 entries in the record, the levels from index 40 on are the local ones.
    for (std::size_t i = 0; i < levelCount; ++i) {
        const auto points = levelValue(scores, i, 0, mostPoints);
        const auto star = levelValue(stars, i, lockedStars, mostStars);
        // A level is taken whole or not at all.
        const bool sound = points && star;
        levels.scores.push_back(sound ? *points : S::PointsPoNivoima[i]);
        levels.stars.push_back(sound ? *star : S::StarsPoNivoima[i]);
    }
    if (levels.bonusLevels.empty()) levels.bonusLevels = S::bonusLevels;
    return levels;
}

}  // namespace CloudRecords
