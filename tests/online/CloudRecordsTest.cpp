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
