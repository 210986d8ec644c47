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
    if (!item || *item < Wardrobe::none || *item >= Wardrobe::itemCount(category)) return;
    if (*item == Wardrobe::none || Wardrobe::parseOwned(owned, Wardrobe::itemCount(category))[*item]) mirror = *item;
}

/// Entry `index` of a list of levels; none when the list is longer than the levels, since it then means something else.
std::optional<int> levelValue(const json& list, std::size_t index, int lowest, int highest) {
    if (!list.is_array() || list.size() > levelCount || index >= list.size()) return {};
    const auto number = exactInt(list[index]);
    if (!number || *number < lowest || *number > highest) return {};
    return number;
}

constexpr int mostPoints = 1'000'000'000, mostStars = 3, lockedStars = -1;

/// A list of levels whose every entry is sound; nothing otherwise.
std::optional<std::vector<int>> intList(const json& record, const char* field, int lowest, int highest) {
    const auto list = record.find(field);
    if (list == record.end() || !list->is_array()) return {};
    std::vector<int> values;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto number = levelValue(*list, i, lowest, highest);
        if (!number) return {};
        values.push_back(*number);
    }
    return values;
}

std::optional<int> highestLevel(const json& record) {
    const auto highest = exactInt(record.value("MaxLevel", json()));
    if (!highest || *highest < 1 || *highest > levelCount) return {};
    return highest;
}

std::string bonusText(const json& record) {
    const json bonus = record.value("BonusLevels", json());
    return bonus.is_string() && isBonusText(bonus.get<std::string>()) ? bonus.get<std::string>() : std::string();
}

}  // namespace

bool isBonusText(const std::string& text) {
    static const std::regex form(R"((-1|0|1)(#(-1|0|1)){3}(_(-1|0|1)(#(-1|0|1)){3}){0,5})");
    return std::regex_match(text, form);
}

bool isOwnedItems(const std::string& text, Wardrobe::Category category) {
    static const std::regex form(R"(([01]#)*)");
    return std::ranges::count(text, '#') <= Wardrobe::itemCount(category) && std::regex_match(text, form);
}

json userFields() {
    using S = StagesParser;
    return userFields(S::currentMoney, S::currentPoints, LanguageManager::chosenLanguage, S::currentBananas,
                      S::powerup_magnets, S::powerup_shields, S::powerup_doublecoins, S::svekupovineGlava,
                      S::svekupovineMajica, S::svekupovineLedja, S::ledja, S::glava, S::majica, S::imaUsi, S::imaKosu,
                      FacebookManager::NumberOfFriends);
}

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
    using F = FacebookManager;
    take(record, "Coins", F::UserCoins, S::currentMoney, anyCount);
    take(record, "Score", F::UserScore, S::currentPoints, anyCount);
    take(record, "Language", F::UserLanguage, LanguageManager::chosenLanguage, isLanguage);
    take(record, "Banana", F::UserBanana, S::currentBananas, anyCount);
    take(record, "PowerMagnet", F::UserPowerMagnet, S::powerup_magnets, anyCount);
    take(record, "PowerShield", F::UserPowerShield, S::powerup_shields, anyCount);
    take(record, "PowerDoubleCoins", F::UserPowerDoubleCoins, S::powerup_doublecoins, anyCount);
    take(record, "UserSveKupovineHats", F::UserSveKupovineHats, S::svekupovineGlava, isItems<Wardrobe::Hats>);
    take(record, "UserSveKupovineShirts", F::UserSveKupovineShirts, S::svekupovineMajica, isItems<Wardrobe::Shirts>);
    take(record, "UserSveKupovineBackPacks", F::UserSveKupovineBackPacks, S::svekupovineLedja,
         isItems<Wardrobe::Backpacks>);
    take(
        record, "OdgledaoShopTutorial", S::otvaraoShopNekad, S::otvaraoShopNekad,
        +[](const int& stage) { return stage >= 0 && stage <= 2; });
    take(
        record, "JezikPromenjen", S::jezikPromenjen, S::jezikPromenjen,
        +[](const int& picked) { return picked == 0 || picked == 1; });
    takeItem(record, "GlavaItems", F::GlavaItem, S::glava, F::UserSveKupovineHats, Wardrobe::Hats);
    takeItem(record, "TeloItems", F::TeloItem, S::majica, F::UserSveKupovineShirts, Wardrobe::Shirts);
    takeItem(record, "LedjaItems", F::LedjaItem, S::ledja, F::UserSveKupovineBackPacks, Wardrobe::Backpacks);
    take(record, "Usi", F::Usi, S::imaUsi, anyFlag);
    take(record, "Kosa", F::Kosa, S::imaKosu, anyFlag);
    F::KorisnikoviPodaciSpremni = true;
}

std::optional<Levels> readLevels(const json& record) {
    if (!record.is_object()) return {};
    auto scores = intList(record, "LevelScore", 0, mostPoints);
    auto stars = intList(record, "NumOfStars", lockedStars, mostStars);
    const auto highest = highestLevel(record);
    if (!scores || !stars || scores->size() != stars->size() || !highest) return {};
    return Levels{std::move(*scores), std::move(*stars), *highest, bonusText(record)};
}

Levels readOwnLevels(const json& record) {
    using S = StagesParser;
    const json fields = record.is_object() ? record : json::object();
    const json scores = fields.value("LevelScore", json()), stars = fields.value("NumOfStars", json());
    Levels levels{{}, {}, highestLevel(fields).value_or(S::maxLevel), bonusText(fields)};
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
