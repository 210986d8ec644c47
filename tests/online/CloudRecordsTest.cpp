#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "online/CloudRecords.h"
#include "online/FacebookManager.h"
#include "online/Online.h"
#include "progress/StagesParser.h"

namespace {

using nlohmann::json;

TEST(CloudRecords, AValueThatAnIntCannotHoldKeepsTheLocalOne) {
    StagesParser::currentMoney = 250;
    StagesParser::glava = -1;
    const struct {
        const char* record;
        int coins, hat;
    } cases[] = {
        {R"({"Coins": 900, "UserSveKupovineHats": "1#1#", "GlavaItems": 1})", 900, 1},
        // Read as an int, these wrapped round to 2043514880 coins and a hat that was not worn.
        {R"({"Coins": 9021474836480, "UserSveKupovineHats": "1#1#", "GlavaItems": 4294967296})", 250, -1},
        {R"({"Coins": 18446744073709551615, "UserSveKupovineHats": "1#1#", "GlavaItems": -4294967295})", 250, -1},
        {R"({"Coins": 900.5, "UserSveKupovineHats": "1#1#", "GlavaItems": 1.0})", 250, -1},
    };
    for (const auto& [record, coins, hat] : cases) {
        CloudRecords::readUser(json::parse(record));
        EXPECT_EQ(FacebookManager::UserCoins, coins) << record;
        EXPECT_EQ(FacebookManager::GlavaItem, hat) << record;
    }
}

TEST(CloudRecords, AWornItemIsTakenOnlyWhenTheRecordOwnsItAndTheShopHasIt) {
    using F = FacebookManager;
    StagesParser::svekupovineGlava = "0#0#0#1#";
    StagesParser::glava = 3;
    const std::string sixteenHats = "0#0#0#0#0#0#0#0#0#0#0#0#0#0#0#1#";
    const struct {
        std::string hats;
        json hat;
        std::string ownedAfter;
        int worn;
    } cases[] = {
        {"0#1#", 1, "0#1#", 1},
        {"0#1#", -1, "0#1#", -1},
        // A first sign-in's record wears item 0, which its player may never have bought.
        {"0#1#", 0, "0#1#", 3},
        {"1#1#1#1#1#1#1#1#1#1#1#1#1#1#1#", 14, "1#1#1#1#1#1#1#1#1#1#1#1#1#1#1#", 14},
        // The shop has 15 hats: a record that owns more says something else, and the local ones stay.
        {sixteenHats, 15, "0#0#0#1#", 3},
        {sixteenHats, 3, "0#0#0#1#", 3},
        {"1#1#", 17, "1#1#", 3},
    };
    for (const auto& [hats, hat, ownedAfter, worn] : cases) {
        CloudRecords::readUser({{"UserSveKupovineHats", hats}, {"GlavaItems", hat}});
        EXPECT_EQ(F::UserSveKupovineHats, ownedAfter) << hats << " " << hat;
        EXPECT_EQ(F::GlavaItem, worn) << hats << " " << hat;
    }
    // A shirt is looked up among the shirts.
    StagesParser::majica = 5;
    CloudRecords::readUser({{"UserSveKupovineShirts", "0#0#1#"}, {"TeloItems", 2}, {"UserSveKupovineHats", "0#"}});
    EXPECT_EQ(F::TeloItem, 2);
    CloudRecords::readUser({{"UserSveKupovineShirts", "0#0#1#"}, {"TeloItems", 0}, {"UserSveKupovineHats", "1#"}});
    EXPECT_EQ(F::TeloItem, 5);
}

/// A record read, taken as the local progress and uploaded again comes back as it went: no field that the cloud mirrors
/// is read without being taken, or taken without going up again.
TEST(CloudRecords, ARecordTakenWholeUploadsAsItCame) {
    StagesParser::otvaraoShopNekad = 2;
    StagesParser::jezikPromenjen = 1;
    FacebookManager::NumberOfFriends = 4;
    const json record = {{"Coins", 901},
                         {"Score", 902},
                         {"Language", "_de"},
                         {"Banana", 903},
                         {"PowerShield", 904},
                         {"PowerMagnet", 905},
                         {"PowerDoubleCoins", 906},
                         {"UserSveKupovineHats", "0#1#"},
                         {"UserSveKupovineShirts", "0#0#1#"},
                         {"UserSveKupovineBackPacks", "1#"},
                         {"GlavaItems", 1},
                         {"TeloItems", 2},
                         {"LedjaItems", 0},
                         {"Usi", false},
                         {"Kosa", false},
                         {"NumberOfFriends", 4},
                         {"OdgledaoShopTutorial", 2},
                         {"JezikPromenjen", 1}};
    ASSERT_EQ(CloudRecords::userFields().size(), record.size());
    CloudRecords::readUser(record);
    CloudRecords::adoptMirrors(CloudRecords::Mirrors::All);
    EXPECT_EQ(CloudRecords::userFields(), record);

    // The outfit alone leaves the counts.
    StagesParser::currentMoney = 5;
    StagesParser::glava = Wardrobe::none;
    CloudRecords::adoptMirrors(CloudRecords::Mirrors::Outfit);
    EXPECT_EQ(StagesParser::currentMoney, 5);
    EXPECT_EQ(StagesParser::glava, 1);

    // And the mirrors take the local values back.
    CloudRecords::mirrorLocals();
    EXPECT_EQ(FacebookManager::UserCoins, 5);
}

TEST(CloudRecords, TheOwnLevelRecordTakesEachSoundLevelAndKeepsTheLocalRest) {
    StagesParser::PointsPoNivoima.fill(5), StagesParser::StarsPoNivoima.fill(1);
    StagesParser::maxLevel = 9;
    StagesParser::bonusLevels = "1#0#-1#-1";
    const auto own = [](const char* record) { return CloudRecords::readOwnLevels(json::parse(record)); };

    // One star count of 4 costs only its own level; a shorter list leaves the levels past it.
    const auto levels = own(R"({"LevelScore": [10, 20, 30], "NumOfStars": [3, 4, 2], "MaxLevel": 3,
                                "BonusLevels": "0#0#0#0"})");
    ASSERT_EQ(levels.scores.size(), levelCount);
    EXPECT_EQ(std::vector(levels.scores.begin(), levels.scores.begin() + 4), (std::vector{10, 5, 30, 5}));
    EXPECT_EQ(std::vector(levels.stars.begin(), levels.stars.begin() + 4), (std::vector{3, 1, 2, 1}));
    EXPECT_EQ(levels.maxLevel, 3);
    EXPECT_EQ(levels.bonusLevels, "0#0#0#0");

    // A list longer than the levels, a highest level out of range and bonus states out of form are all kept.
    const std::vector<int> tooMany(levelCount + 1, 2);
    const auto odd = CloudRecords::readOwnLevels(
        {{"LevelScore", tooMany}, {"NumOfStars", tooMany}, {"MaxLevel", levelCount + 1}, {"BonusLevels", "2#2"}});
    EXPECT_EQ(odd.scores[0], 5);
    EXPECT_EQ(odd.stars[0], 1);
    EXPECT_EQ(odd.maxLevel, 9);
    EXPECT_EQ(odd.bonusLevels, "1#0#-1#-1");
}

TEST(CloudRecords, ALevelRecordWithAnyUnsoundNumberIsNone) {
    const struct {
        const char* record;
        bool taken;
    } cases[] = {
        {R"({"LevelScore": [10, 20], "NumOfStars": [3, 0], "MaxLevel": 2})", true},
        {R"({"LevelScore": [10, 20], "NumOfStars": [3, 0], "MaxLevel": 4294967297})", false},
        {R"({"LevelScore": [10, 20], "NumOfStars": [3, 18446744073709551615], "MaxLevel": 2})", false},
        {R"({"LevelScore": [10, 4294967306], "NumOfStars": [3, 0], "MaxLevel": 2})", false},
        {R"({"LevelScore": [10], "NumOfStars": [3, 0], "MaxLevel": 2})", false},
    };
    for (const auto& [record, taken] : cases)
        EXPECT_EQ(CloudRecords::readLevels(json::parse(record)).has_value(), taken) << record;
}

TEST(Online, APictureIsWholeOnlyWithASizeAndFourBytesToAPixel) {
    const struct {
        int width, height;
        std::size_t bytes;
        const char* error;
        bool whole;
    } cases[] = {
        {2, 3, 24, "", true},
        {2, 3, 23, "", false},
        {2, 3, 24, "Fails", false},
        // No pixels at all: before, a picture with a width but no height went on to be made, and failed there.
        {2, 0, 0, "", false},
        {0, 3, 0, "", false},
        {-2, -3, 24, "", false},
    };
    for (const auto& [width, height, bytes, error, whole] : cases) {
        platform::SocialAnswer answer{.done = true, .error = error, .width = width, .height = height};
        answer.rgba.resize(bytes);
        EXPECT_EQ(Online::isPicture(answer), whole) << width << " x " << height << ", " << bytes << " bytes";
    }
}

}  // namespace
