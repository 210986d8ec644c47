/*
 * Checks calendar arithmetic by stepping one second over midnight, then checks that malformed or
 * impossible dates are refused.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The days cover a leap year, 2100, which is none because it divides by 100 but not by 400, the
// step from negative to zero Unix time, and a year that needs leading zeros.
TEST(DateTime, ASecondLaterCrossesIntoTheNextCalendarDay) {
    const std::pair<const char*, const char*> cases[] = {{"2016-02-28", "2016-02-29"},
                                                         {"2100-02-28", "2100-03-01"},
                                                         {"1969-12-31", "1970-01-01"},
                                                         {"0042-01-31", "0042-02-01"}};
    for (const auto& [day, next] : cases) {
        const std::string text = std::string(day) + " 23:59:59";
        const DateTime before = DateTime::parse(text).value();
        const DateTime after = before.plusSeconds(1);
        EXPECT_EQ(before.toString(), text);
        EXPECT_EQ(after.toDateString(), next);
        // A date without a time parses as midnight.
        EXPECT_EQ(after, DateTime::parse(next));
        EXPECT_EQ(after.dayNumber(), before.dayNumber() + 1);
    }
    // A default DateTime is the start of 1970, as a billion seconds from there end at this moment.
    EXPECT_EQ(DateTime(2001, 9, 9, 1, 46, 40).secondsSince(DateTime()), 1'000'000'000);
}

TEST(DateTime, RefusesWhatIsNoMoment) {
    for (const char* text :
         {"", "yesterday", "14/05/2016", "2015-02-29", "2016-13-01", "0000-01-01", "2016-05-14 24:00:00",
          "2016-05-14 09:60:00", "2016-05-14 09:30", "2016-05-14 09:30:00Z", "2016-05-14 -9:30:00"}) {
        EXPECT_FALSE(DateTime::parse(text)) << text;
    }
    EXPECT_FALSE(DateTime::fromFields(2016, 257, 257)) << "the calendar's own fields would wrap round to 1";
}

}  // namespace
}  // namespace platform
