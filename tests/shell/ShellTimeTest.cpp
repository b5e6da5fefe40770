// ShellTime: ISO 8601 text round trips and tolerant reading; calendar days.
#include <gtest/gtest.h>
#include "shell/ShellTime.h"

namespace mc {

// Checks that times are written as UTC text, read back from several spellings, and refused when
// they are no full date and time. Day counting works on date-only text, which parse itself
// rejects.
TEST(ShellTime, WritesUtcIsoText) {
    EXPECT_EQ(ShellTime::formatIso(0), "1970-01-01T00:00:00Z");
    EXPECT_EQ(ShellTime::formatIso(1798106400), "2026-12-24T10:00:00Z");
    int64_t back = 0;
    ASSERT_TRUE(ShellTime::parse(ShellTime::formatIso(1798106400), back));
    EXPECT_EQ(back, 1798106400);
}

// An offset is subtracted to reach UTC, so 11:30 at +01:30 and 08:00 at -0200 are both 10:00; a
// fraction of a second is dropped.
TEST(ShellTime, ReadsIsoVariantsTolerantly) {
    struct Case {
        const char* text;
        int64_t expected;
    } cases[] = {
        {"2026-12-24T10:00:00Z", 1798106400},
        {"2026-12-24T10:00:00.250Z", 1798106400},
        {"2026-12-24 10:00:00Z", 1798106400},
        {"2026-12-24T11:30:00+01:30", 1798106400},
        {"2026-12-24T08:00:00-0200", 1798106400},
    };
    for (const Case& c : cases) {
        int64_t s = 0;
        EXPECT_TRUE(ShellTime::parse(c.text, s)) << c.text;
        EXPECT_EQ(s, c.expected) << c.text;
    }
}

TEST(ShellTime, RejectsWhatIsNoDate) {
    for (const char* text : {"", "yesterday", "2026-13-01T00:00:00Z", "2026-12-24T25:00:00Z",
                             "2026-12-24T10:00:00Zjunk", "2026-12-24", "12/24/2026 10:00:00"}) {
        int64_t s = 42;
        EXPECT_FALSE(ShellTime::parse(text, s)) << text;
    }
}

TEST(ShellTime, CountsCalendarDays) {
    int64_t d = 0;
    // Three days to the 31st and three into January: 6, across the year's end.
    ASSERT_TRUE(ShellTime::daysBetween("2026-12-28", "2027-01-03", d));
    EXPECT_EQ(d, 6);
    // An earlier second date counts negative; 2026 has no 29 February, so this is one day.
    ASSERT_TRUE(ShellTime::daysBetween("2026-03-01", "2026-02-28", d));
    EXPECT_EQ(d, -1);
    EXPECT_FALSE(ShellTime::daysBetween("", "2026-02-28", d));
}

}  // namespace mc
