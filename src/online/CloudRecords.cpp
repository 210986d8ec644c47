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

constexpr int mostOwnedItems = 64;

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
bool isItems(const std::string& text) { return isOwnedItems(text); }

int itemCount(const std::string& owned) { return static_cast<int>(std::ranges::count(owned, '#')); }

/// A worn item must be one of those the record owns, or none.
void takeItem(const json& record, const char* field, int& mirror, int local, const std::string& owned) {
    mirror = local;
    const auto value = record.find(field);
    if (value == record.end()) return;
    const auto item = exactInt(*value);
    if (item && *item >= -1 && *item < itemCount(owned)) mirror = *item;
}

std::optional<std::vector<int>> intList(const json& record, const char* field, int lowest, int highest) {
    const auto list = record.find(field);
    if (list == record.end() || !list->is_array() || list->size() > levelCount) return {};
    std::vector<int> values;
    for (const json& value : *list) {
        const auto number = exactInt(value);
        if (!number || *number < lowest || *number > highest) return {};
        values.push_back(*number);
    }
    return values;
}

}  // namespace

bool isBonusText(const std::string& text) {
    static const std::regex form(R"((-1|0|1)(#(-1|0|1)){3}(_(-1|0|1)(#(-1|0|1)){3}){0,5})");
    return std::regex_match(text, form);
}

bool isOwnedItems(const std::string& text) {
    static const std::regex form(R"(([01]#)*)");
    return itemCount(text) <= mostOwnedItems && std::regex_match(text, form);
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
    take(record, "UserSveKupovineHats", F::UserSveKupovineHats, S::svekupovineGlava, isItems);
    take(record, "UserSveKupovineShirts", F::UserSveKupovineShirts, S::svekupovineMajica, isItems);
    take(record, "UserSveKupovineBackPacks", F::UserSveKupovineBackPacks, S::svekupovineLedja, isItems);
    take(
        record, "OdgledaoShopTutorial", S::otvaraoShopNekad, S::otvaraoShopNekad,
        +[](const int& stage) { return stage >= 0 && stage <= 2; });
    take(
        record, "JezikPromenjen", S::jezikPromenjen, S::jezikPromenjen,
        +[](const int& picked) { return picked == 0 || picked == 1; });
    takeItem(record, "GlavaItems", F::GlavaItem, S::glava, F::UserSveKupovineHats);
    takeItem(record, "TeloItems", F::TeloItem, S::majica, F::UserSveKupovineShirts);
    takeItem(record, "LedjaItems", F::LedjaItem, S::ledja, F::UserSveKupovineBackPacks);
    take(record, "Usi", F::Usi, S::imaUsi, anyFlag);
    take(record, "Kosa", F::Kosa, S::imaKosu, anyFlag);
    F::KorisnikoviPodaciSpremni = true;
}

std::optional<Levels> readLevels(const json& record) {
    if (!record.is_object()) return {};
    auto scores = intList(record, "LevelScore", 0, 1'000'000'000);
    auto stars = intList(record, "NumOfStars", -1, 3);
    const auto maxLevel = record.find("MaxLevel");
    const auto bonus = record.find("BonusLevels");
    if (!scores || !stars || scores->size() != stars->size() || maxLevel == record.end()) return {};
    const auto highest = exactInt(*maxLevel);
    if (!highest || *highest < 1 || *highest > levelCount) return {};
    Levels levels{std::move(*scores), std::move(*stars), *highest, {}};
    if (bonus != record.end() && bonus->is_string() && isBonusText(bonus->get<std::string>()))
        levels.bonusLevels = bonus->get<std::string>();
    return levels;
}

}  // namespace CloudRecords
