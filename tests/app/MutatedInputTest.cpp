// The readers of outside input above the platform layer, each driven with inputs made by changing real ones. Under the
// sanitizers, with many more of them, these are the fuzzers of those readers (tools/mutate). What they found is in the
// readers' own tables.

#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "online/CloudRecords.h"
#include "online/FacebookManager.h"
#include "online/ads/AdManager.h"
#include "progress/ProgressTest.h"
#include "progress/TimeManager.h"
#include "support/Mutations.h"

namespace {

using nlohmann::json;
using support::Mutations;

// A reply may be refused; what is accepted must survive a trip through toString and parse. The
// seeds hold awkward forms: extra text after the fields, blanks around them, the last minute of
// the year 9999 and 29 February of a leap year.
TEST(MutatedInput, AServerDateIsARealMomentOrNone) {
    Mutations inputs({"29/12/2026/10/50", "1/1/1/0/0/and more", " 31/12/9999/23/59 ", "29/2/2024/0/0"}, {"/", " "});
    for (int round = Mutations::count(20000); round > 0; --round) {
        const std::string reply = inputs.next();
        const auto date = TimeManager::parseReply(reply);
        if (!date) continue;
        // What the clock counts on from must be a date that the store can keep and read back.
        EXPECT_EQ(platform::DateTime::parse(date->toString()), date) << reply;
    }
}

// Whatever parseAdConfig accepts is compared with the same text read by the JSON library, so a
// value that was cut, guessed or defaulted shows up as a difference.
TEST(MutatedInput, AnAdConfigurationIsReadWholeOrNotAtAll) {
    // As the game ships it.
    const std::string real = R"({"currentActiveSDK": 1, "configs": [
        {"type": 0, "appId": "marrowvale", "bannerId": "local-banner", "rewardId": "local-reward", "interId": "local-inter"},
        {"type": 7, "appId": "marrowvale", "bannerId": "local-banner", "rewardId": "local-reward", "interId": "local-inter"}
    ]})";
    Mutations inputs({real, R"({"currentActiveSDK": 7, "configs": []})"},
                     {"{", "}", "[", "]", "\"", ":", ",", "null", "1.5", "18446744073709551615", "true"});
    for (int round = Mutations::count(5000); round > 0; --round) {
        const std::string text = inputs.next();
        const auto config = adSdk::parseAdConfig(text);
        if (!config) continue;
        // Throws, and so fails the test, if a text was accepted that is not JSON.
        const json read = json::parse(text);
        ASSERT_EQ(config->configs.size(), read["configs"].size()) << text;
        EXPECT_EQ(json(static_cast<int>(config->currentActiveSDK)), read["currentActiveSDK"]) << text;
        for (std::size_t i = 0; i < config->configs.size(); ++i) {
            // The number is compared as JSON, so that true taken for 1 counts as a mistake.
            EXPECT_EQ(json(static_cast<int>(config->configs[i].type)), read["configs"][i]["type"]) << text;
            EXPECT_EQ(config->configs[i].interId, read["configs"][i]["interId"]) << text;
        }
    }
}

class MutatedCloud : public ProgressTest {};

TEST_F(MutatedCloud, ARecordIsTakenOnlyAsItSays) {
    storeGame(27, 70);
    store().setString("UserSveKupovineHats", "1#0#1#");
    startStore();
    // The seeds come from the game's own record writers, after the store has been filled and
    // started. Among the pieces, 4294967297 is 2^32 + 1, which cut to 32 bits would pass for 1.
    Mutations inputs({CloudRecords::levelFields().dump(), CloudRecords::newUser("u1", "Mia", 900).dump()},
                     {"[", "]", "\"", ",", "-1", "4", "true", "1.5", "4294967297", "18446744073709551615", "\"1#\""});
    for (int round = Mutations::count(3000); round > 0; --round) {
        // With exceptions off, a broken text gives a discarded value, which readLevels gets as
        // well and has to refuse.
        const json record = json::parse(inputs.next(), nullptr, false);
        if (const auto levels = CloudRecords::readLevels(record)) {
            ASSERT_EQ(levels->stars.size(), record["NumOfStars"].size());
            for (std::size_t i = 0; i < levels->stars.size(); ++i) {
                EXPECT_EQ(json(levels->stars[i]), record["NumOfStars"][i]) << record;
                EXPECT_EQ(json(levels->scores[i]), record["LevelScore"][i]) << record;
            }
            EXPECT_EQ(json(levels->maxLevel), record["MaxLevel"]) << record;
        }
        // A discarded value is no object either, so readUser sees only objects here.
        if (!record.is_object()) continue;
        CloudRecords::readUser(record);
        using F = FacebookManager;
        // Each mirror must hold either the local value or exactly the one in the record. With
        // "Coins": 1.5 it has to be the local money, since a mirror cut to 1 would not equal 1.5.
        for (const auto& [field, mirror, local] : {std::tuple{"Coins", F::UserCoins, StagesParser::currentMoney},
                                                   {"Banana", F::UserBanana, StagesParser::currentBananas},
                                                   {"PowerMagnet", F::UserPowerMagnet, StagesParser::powerup_magnets}})
            if (mirror != local) {
                EXPECT_EQ(json(mirror), record[field]) << record;
            }
        EXPECT_TRUE(CloudRecords::isOwnedItems(F::UserSveKupovineHats, Wardrobe::Hats)) << record;
        // The hat worn is none or one that is owned.
        if (F::GlavaItem != Wardrobe::none) {
            // These two come first and end the test, since the next check indexes the list with
            // the hat.
            ASSERT_GE(F::GlavaItem, 0) << record;
            ASSERT_LT(F::GlavaItem, Wardrobe::itemCount(Wardrobe::Hats)) << record;
            EXPECT_TRUE(Wardrobe::parseOwned(F::UserSveKupovineHats, Wardrobe::itemCount(Wardrobe::Hats))[F::GlavaItem])
                << record;
        }
    }
}

class MutatedStore : public ProgressTest {};

/// Every key that the progress reads, from a save of a player well into the game, a few of them changed each time:
/// what loads is sound, and loading what was written changes nothing more.
TEST_F(MutatedStore, WhatLoadsIsSoundAndLoadsAgainUnchanged) {
    storeGame(47, 120);
    const std::string levels = store().getString("AllLevels");
    const std::vector<std::pair<std::string, std::string>> save{
        {"TotalMoney", "2450"},
        {"TotalBananas", "7"},
        {"TotalPoints", "88100"},
        {"PowerUps", "2#0#5"},
        {"OdgledaoTutorial", "3#1"},
        {"AllLevels", levels},
        {"TrenutniNivoNaOstrvu0", "20"},
        {"TrenutniNivoNaOstrvu2", "7"},
        {"BonusLevel", "1#0#1#-1_0#-1#-1#-1_-1#-1#-1#-1_-1#-1#-1#-1_-1#-1#-1#-1_-1#-1#-1#-1"},
        {"UnpaidChest0", "3"},
        {"Tour", "2"},
        {"UserSveKupovineHats", "1#0#1#0#0#0#0#0#0#0#0#0#0#0#0#"},
        {"LastLoggedUser", "u1"},
        {"JezikPromenjen", "1"},
    };
    std::vector<std::string> values;
    for (const auto& [key, value] : save) values.push_back(value);
    Mutations inputs(values, {"#", "_", "#-1", "_1#3#100"});
    const std::vector<std::string> written{"AllLevels", "BonusLevel", "PowerUps", "TotalMoney", "TotalBananas"};

    for (int round = Mutations::count(300); round > 0; --round) {
        // Without this, damage from earlier rounds would pile up, and a failure would not be due
        // to the one change it names.
        store().clear();
        for (const auto& [key, value] : save) store().setString(key, value);
        // Numbers are mostly stored as such; the text of one stands for a value that an older version wrote.
        for (const auto& [key, value] : save)
            if (const auto number = parseInt(value)) store().setInt(key, *number);
        // Rounds walk through the keys in turn: with 14 keys, round 300 takes index 6,
        // TrenutniNivoNaOstrvu0. The mutated value can come from another entry, so a key may also
        // get the kind of value that belongs elsewhere.
        const std::string& changed = save[round % save.size()].first;
        const std::string mutated = inputs.next();
        // In even rounds a result that reads as a number is stored as one; otherwise it stays
        // text.
        if (const auto number = parseInt(mutated); number && round % 2 == 0)
            store().setInt(changed, *number);
        else
            store().setString(changed, mutated);
        startStore();

        // However many pieces the spoiled text had, 120 entries must come back.
        EXPECT_EQ(split(store().getString("AllLevels"), '_').size(), 120u) << changed << " = " << mutated;
        // Each loaded level must be written in a form that its own parser takes back.
        for (int index = 0; index < levelCount; ++index)
            ASSERT_TRUE(LevelEntry::parse(Progress::level(index).toString(), index)) << changed << " = " << mutated;
        EXPECT_TRUE(Progress::level(0).isOpen()) << changed << " = " << mutated;
        EXPECT_GE(StagesParser::currentMoney, 0) << changed << " = " << mutated;
        for (const int stage : StagesParser::trenutniNivoNaOstrvu) EXPECT_TRUE(stage >= 1 && stage <= 20);

        // What the first load left in the store is the reference. The second start reads just
        // that, so a repair that is not finished in one go shows as a difference.
        std::vector<std::string> first;
        for (const std::string& key : written) first.push_back(store().asText(key).value_or("absent"));
        startStore();
        for (std::size_t i = 0; i < written.size(); ++i)
            EXPECT_EQ(store().asText(written[i]).value_or("absent"), first[i]) << changed << " = " << mutated;
    }
}

}  // namespace
