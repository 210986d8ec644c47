/*
 * Checks the chest that fills with time and the daily reward streak. Opening the Rewards scene
 * compares the stored keys with the engine's date, so both have to be set before the scene opens.
 * Time away is simulated by moving that date, either between two openings or between a pause and a
 * resume.
 */
#include "ProgressTest.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "progress/DailyRewards.h"
#include "progress/TimeReward.h"
#include "ui/LanguageManager.h"

namespace {

using platform::DateTime;

class RewardsTest : public ProgressTest {
protected:
    // The scene's rewards go into StagesParser's money, so the store is started before any scene
    // opens.
    RewardsTest() { startStore(); }

    void openMenu() {
        Time::setDate(noon);
        driver.openScene("Rewards");
    }
    bool panelCameIn() const { return driver.object("DailyReward").get<Animation>().isPlaying("DailyDolazak"); }

    const DateTime noon{2016, 5, 15, 12};
};

TEST_F(RewardsTest, TheChestIsChargedWithTheTimeAway) {
    // A negative argument gives a quit time after noon, as if the clock had been set back since.
    const auto ago = [&](int seconds) { return noon.plusSeconds(-seconds).toString(); };
    // The label shows the whole seconds below what is left: 600 less 400 away is 200 and reads
    // 199, and one second or less is ready. Quit times in the future or unreadable count as no
    // time away. A remainder that is too large or not a number becomes the full three hours.
    const struct {
        float left;
        std::string quitTime, label;
    } cases[] = {
        {600, ago(400), "00:03:19"},     {600, ago(700), "Collect"},    {10800, ago(10799), "Collect"},
        {10800, ago(10798), "00:00:01"}, {3600.5f, ago(0), "01:00:00"}, {0.5f, ago(0), "Collect"},
        {600, ago(-90000), "00:09:59"},  {600, ago(-5000), "00:09:59"}, {600, "last Tuesday", "00:09:59"},
        {1e9f, ago(0), "02:59:59"},      {NAN, ago(0), "02:59:59"},     {600, "0001-01-01 00:00:00", "Collect"},
    };
    for (const auto& [left, quitTime, label] : cases) {
        store().setFloat("VremeBrojaca", left);
        store().setString("VremeQuit", quitTime);
        openMenu();
        // In the table "Collect" just marks a ready chest; the text expected on screen comes from
        // the current language.
        const bool ready = label == "Collect";
        EXPECT_EQ(textOf("Text/Collect"), ready ? LanguageManager::Collect : label) << left << " " << quitTime;
        EXPECT_EQ(driver.object("Kovceg").get<BoxCollider>().enabled(), ready) << left << " " << quitTime;
    }
}

TEST_F(RewardsTest, TheChestFillsDuringAPauseAndPaysOnce) {
    openMenu();
    EXPECT_EQ(textOf("Text/Collect"), "02:59:59");
    EXPECT_FALSE(panelCameIn());
    auto& chest = driver.object("Kovceg").get<TimeReward>();
    // The chest is still filling, so collecting must pay nothing.
    chest.PokupiNagradu();
    EXPECT_EQ(StagesParser::currentMoney, 0);

    const auto stayAway = [&](int seconds) {
        script("pause");
        Time::setDate(Time::date().plusSeconds(seconds));
        script("resume");
        step();
    };
    stayAway(3600);
    EXPECT_EQ(textOf("Text/Collect"), "01:59:59");
    stayAway(7200);
    chest.PokupiNagradu();
    // The first call restarts the countdown, so the second finds an unfilled chest and the total
    // stays at 100, not 200.
    chest.PokupiNagradu();
    EXPECT_EQ(store().getInt("TotalMoney"), 100);
    EXPECT_EQ(StagesParser::ServerUpdate, StagesParser::ChangedLocally);

    driver.run(1.4f);
    // The money is stored at once, but the number on screen follows later.
    EXPECT_EQ(textOf("Coins Number"), "0");
    driver.run(1.4f);
    EXPECT_EQ(textOf("Coins Number"), "100");
    EXPECT_TRUE(driver.object("CoinsReward").get<Animation>().isPlaying("CoinsRewardOdlazak"));
    // The new countdown ran during the 2.8 seconds above: 10800 less 2.8 is 10797.2, shown as
    // 10797 seconds.
    EXPECT_EQ(textOf("Text/Collect"), "02:59:57");
}

TEST(Streak, AdvancesOnlyOnTheNextCalendarDay) {
    // Each case starts from reward day 2, so 3 carries the streak on, 1 begins it again and none
    // means nothing is due.
    constexpr std::optional<int> none, advance = 3, restart = 1;
    // Calendar days count, not hours: one minute across midnight advances, 23 hours within a day
    // do not. In leap year 2016 a day lies between 28 February and 1 March, so the streak
    // restarts. An earlier day of the same month gives nothing, while an earlier month or year
    // restarts.
    const struct {
        DateTime left, today;
        std::optional<int> due;
    } cases[] = {
        {{2016, 5, 14, 23, 59}, {2016, 5, 15}, advance}, {{2016, 5, 14}, {2016, 5, 14, 23}, none},
        {{2016, 5, 14}, {2016, 5, 16}, restart},         {{2016, 1, 31}, {2016, 2, 1}, advance},
        {{2016, 1, 30}, {2016, 2, 1}, restart},          {{2016, 1, 31}, {2016, 3, 1}, restart},
        {{2015, 2, 28}, {2015, 3, 1}, advance},          {{2016, 2, 28}, {2016, 3, 1}, restart},
        {{2015, 12, 31}, {2016, 1, 1}, advance},         {{2014, 12, 31}, {2016, 1, 1}, restart},
        {{2015, 5, 14}, {2016, 5, 14}, restart},         {{2016, 5, 14}, {2016, 5, 2}, none},
        {{2016, 5, 14}, {2016, 4, 20}, restart},         {{2017, 5, 14}, {2016, 5, 15}, restart},
    };
    for (const auto& [left, today, due] : cases)
        EXPECT_EQ(dueRewardDay(2, left, today), due) << left.toString() << " to " << today.toString();
    // Day 6 is the last, so the streak wraps to 1.
    EXPECT_EQ(dueRewardDay(6, {2016, 5, 14}, {2016, 5, 15}), 1);
}

TEST_F(RewardsTest, ADueDayBringsInThePanelOnce) {
    store().setInt("LevelReward", 5);
    store().setString("VremeQuit", "2016-05-14 20:00:00");
    openMenu();
    EXPECT_TRUE(panelCameIn());
    EXPECT_TRUE(driver.object("Day 6 - Magic Box/Card").get<Animator>().isIn("CollectDailyRewardTab"));

    // Stores today as the day of leaving, so the second opening finds nothing due.
    TimeReward::storeOnLeaving();
    openMenu();
    EXPECT_FALSE(panelCameIn());
    EXPECT_EQ(store().getInt("LevelReward"), 6);
}

}  // namespace
