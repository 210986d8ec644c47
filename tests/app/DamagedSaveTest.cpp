/*
 * Boots the game on saves with one spoiled value and checks that it can still be played. Each
 * Damage in the table at the end becomes a test: a sound base save is written, the spoiled value
 * goes over it, and the driver runs the game to the main menu and on into a level. Checks on the
 * store and the loaded state come in between, so a failure shows whether loading or playing broke.
 */
#include <optional>
#include <string>

#include "engine/Runtime.h"
#include "engine/core/Strings.h"
#include "progress/StagesParser.h"
#include "support/EngineTest.h"
#include "ui/LanguageCodes.h"
#include "ui/LanguageManager.h"
#include "ui/SceneIndex.h"

namespace {

/// One stored value that a hand, an older version or a torn write has spoiled, and what the game makes of it.
struct Damage {
    // The value is written as text here whatever its kind, and `as` says how it reaches the store:
    // with integer, "-40" goes through std::stoi and is stored as the number -40.
    std::string key, stored;
    enum As { text, integer, fraction } as = text;
    std::optional<std::string> then = std::nullopt;  ///< what the key holds once the menu is up, where that is fixed
};

// GoogleTest finds this by its name and prints a failing case as "TotalMoney = lots" instead of
// raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.key << " = " << damage.stored; }

/// Each case boots the whole game on a save with that one value spoiled, opens an island map and a level from it, and
/// fails on any logged error.
class DamagedSave : public EngineTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSave, StillBootsAndPlaysOn) {
    const Damage& damage = GetParam();
    // The base comes first because a case may name one of these same keys, and its value has to
    // win.
    store().setString("OdgledaoTutorial", "3#1");
    store().setString("AllLevels", "1#3#900_2#1#300_3#0#0");
    store().setInt("TotalBananas", 4);
    switch (damage.as) {
        case Damage::text: store().setString(damage.key, damage.stored); break;
        case Damage::integer: store().setInt(damage.key, std::stoi(damage.stored)); break;
        case Damage::fraction: store().setFloat(damage.key, std::stof(damage.stored)); break;
    }

    driver.boot();
    ASSERT_TRUE(driver.runUntil([] { return Scenes::index() == SceneIndex::mainMenu; }));
    driver.run(1.5f);
    // Compared as text whatever kind is stored, with "absent" for a key that has gone.
    if (damage.then) {
        EXPECT_EQ(store().asText(damage.key).value_or("absent"), *damage.then);
    }
    // The bananas stand for the values beside the spoiled one: 4 must survive, except where the
    // bananas are what was spoiled.
    if (damage.key != "TotalBananas") {
        EXPECT_EQ(StagesParser::currentBananas, 4);
    }
    EXPECT_TRUE(split(store().getString("AllLevels"), '_').at(0).starts_with("1#"));
    // The language chosen must be one of the known codes, even after a stored one like
    // "../../_xx".
    EXPECT_NE(std::ranges::find(languageCodes, LanguageManager::chosenLanguage), languageCodes.end());

    script("island 1\nwait 2\nlevel 2\nuntil reach \"GO screen\" yes");
    // The scene alone would not show which level was opened, so both are checked.
    EXPECT_EQ(Scenes::index(), SceneIndex::run(0));
    EXPECT_EQ(StagesParser::currentLevel, 2);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryKindOfValue, DamagedSave, testing::Values(
    Damage{"TotalMoney", "lots", Damage::text, "0"},
    Damage{"TotalMoney", "-40", Damage::integer, "0"},
    Damage{"TotalBananas", "99999999999999", Damage::text, "0"},
    Damage{"TotalPoints", "1e5"},
    Damage{"PowerUps", "2#?#1", Damage::text, "2#0#1"},
    Damage{"PowerUps", "#", Damage::text, "0#0#0"},
    Damage{"OdgledaoTutorial", "9#x"},
    Damage{"AllLevels", "1#3#900_2#x#0_3#2#400_4#"},
    Damage{"AllLevels", "____"},
    Damage{"BonusLevel", "junk"},
    Damage{"BonusLevel", "7#7#7#7#7_-1"},
    Damage{"TrenutniNivoNaOstrvu0", "40", Damage::integer},
    Damage{"CurrentStars", "many"},
    Damage{"Tour", "hard"},
    Damage{"VremeQuit", "yesterday"},
    Damage{"VremeQuit", "2999-01-01 00:00:00"},
    Damage{"VremeBrojaca", "1e30", Damage::fraction},
    Damage{"VremeBrojaca", "-5", Damage::fraction},
    Damage{"ProveriVreme", "yes"},
    Damage{"LevelReward", "77", Damage::integer, "0"},
    Damage{"choosenLanguage", "../../_xx"},
    Damage{"JezikPromenjen", "-3", Damage::integer},
    Damage{"soundOn", "loud"},
    Damage{"soundOn", "7", Damage::integer},
    Damage{"musicOn", "-1", Damage::integer},
    Damage{"UserSveKupovineHats", "1#1#x#"},
    Damage{"UserSveKupovineShirts", "#############################################"},
    Damage{"AktivniItemi", "40#-9#z"},
    Damage{"OtkljucaniItemi", "1#2#3#4#5#6#7#8#9#10#11#12#13#14#15#16#17#18#19#20#21#22#23#24#25#26#27#28#29#30"},
    Damage{"UnpaidChest0", "9", Damage::integer},
    Damage{"WatchVideoWorld1", "9#9#9#9#9"},
    Damage{"starsandstages", "<Stages><Set><"},
    Damage{"LastLoggedUser", std::string(5000, '#')},
    Damage{"Logout", "maybe"},
    Damage{"Logovan", "7", Damage::integer},
    Damage{"PoslednjiOdigranNivo", "999", Damage::integer},
    Damage{"AlreadyRated", "-1", Damage::integer},
    Damage{"LanguageFlag", "40", Damage::integer}));
// clang-format on

}  // namespace
