// The platform clock: deterministic start and frame movement, set/advance, the system clock of
// window runs, UTC and local calendars, ISO 8601 and the stored local text.
#include <gtest/gtest.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"

namespace mc {
namespace {

// Runs the body with the process time zone set to a POSIX TZ string, then restores it.
class TimeZone {
public:
    explicit TimeZone(const char* tz) {
        // The old value is copied into a string before setenv runs, since the pointer from getenv
        // may not survive a change to the environment.
        if (const char* old = std::getenv("TZ")) old_ = old, had_ = true;
        setenv("TZ", tz, 1);
        // The C library keeps its own parsed copy of the zone; tzset makes it read TZ again.
        tzset();
    }
    ~TimeZone() {
        // An unset TZ and an empty one are different settings, so had_ records which it was. The
        // variable is removed again if it was not there before.
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string old_;
    // Stays false when TZ was unset at construction, in which case old_ holds nothing to restore.
    bool had_ = false;
};

class ClockTest : public ::testing::Test {
protected:
    // The clock belongs to the whole process, so a set time, an offset or the system clock mode
    // would reach the next test. The reset also supplies the fixed start that the first test reads
    // without setting it.
    void SetUp() override { Engine::resetAll(); }
    void TearDown() override { Engine::resetAll(); }
};

TEST_F(ClockTest, StartsAtTheFixedDateAndMovesWithTheFramesRealTime) {
    EXPECT_EQ(Clock::isoText(Clock::now()), "2026-01-01T12:00:00Z");
    // 120 frames of half a second make 60 s, one minute on the clock.
    for (int i = 0; i < 120; ++i) Engine::instance().runFrame(0.5f);
    EXPECT_EQ(Clock::isoText(Clock::now()), "2026-01-01T12:01:00Z");
    // The time scale does not slow the wall clock.
    Clock::set(Clock::kDefaultStart);
    // A whole second per frame must count in full: a cap on long frames would leave the clock
    // short of 10 s.
    for (int i = 0; i < 10; ++i) Engine::instance().runFrame(1.0f);
    EXPECT_NEAR(Clock::nowExact() - Clock::kDefaultStart, 10.0, 1e-6);
}

TEST_F(ClockTest, SetAndAdvanceMoveIt) {
    double at = 0;
    ASSERT_TRUE(Clock::parseIso("2026-12-24T10:00:00Z", at));
    Clock::set(at);
    EXPECT_EQ(Clock::isoText(Clock::now()), "2026-12-24T10:00:00Z");
    // 960 s is 16 minutes. The later step of -86400 goes back one day and keeps the time of day,
    // so the clock may also run backwards.
    Clock::advance(960);
    EXPECT_EQ(Clock::isoText(Clock::now()), "2026-12-24T10:16:00Z");
    Clock::advance(-86400);
    EXPECT_EQ(Clock::isoText(Clock::now()), "2026-12-23T10:16:00Z");
}

TEST_F(ClockTest, AWindowRunFollowsTheSystemClockAndStillMoves) {
    using namespace std::chrono;
    // The test and the clock read the system time at slightly different moments, so the
    // comparisons allow 5 s.
    const double system = duration<double>(system_clock::now().time_since_epoch()).count();
    Clock::followSystemClock(true);
    EXPECT_NEAR(Clock::nowExact(), system, 5.0);
    // While following the system clock, advance and set shift it by an offset instead of stopping
    // it; the hour here is added to whatever the system says.
    Clock::advance(3600);
    EXPECT_NEAR(Clock::nowExact(), system + 3600, 5.0);
    Clock::set(Clock::kDefaultStart);
    EXPECT_NEAR(Clock::nowExact(), Clock::kDefaultStart, 5.0);
    // Frames do not add to a clock that reads the system's.
    for (int i = 0; i < 60; ++i) Engine::instance().runFrame(1.0f);
    EXPECT_NEAR(Clock::nowExact(), Clock::kDefaultStart, 5.0);
}

TEST_F(ClockTest, IsoTextIsReadAndWritten) {
    // POSIX zone strings give the hours to add to local time to reach UTC, so east of Greenwich is
    // negative.
    TimeZone tz("CST-8");  // eight hours east of UTC, no daylight saving
    struct Case {
        const char* text;
        bool ok;
        const char* utc;  // the instant it names, as ISO text
    };
    // An offset is subtracted to reach UTC: 18:00 at +08:00 and 05:30 at -04:30 both name 10:00.
    // Text without a zone is local, so midnight on the 25th is 16:00 UTC on the 24th. Impossible
    // dates, hour 24, an offset of 25 hours and trailing text are refused, not adjusted.
    const Case cases[] = {
        {"2026-12-24T10:00:00Z", true, "2026-12-24T10:00:00Z"},
        {"2026-12-24 10:00:00z", true, "2026-12-24T10:00:00Z"},
        {"2026-12-24T10:00Z", true, "2026-12-24T10:00:00Z"},
        {"2026-12-24T10:00:00.75Z", true, "2026-12-24T10:00:00Z"},
        {"2026-12-24T18:00:00+08:00", true, "2026-12-24T10:00:00Z"},
        {"2026-12-24T05:30:00-0430", true, "2026-12-24T10:00:00Z"},
        {"2026-12-24T18:00:00", true, "2026-12-24T10:00:00Z"},  // local time
        {"2026-12-25", true, "2026-12-24T16:00:00Z"},           // local midnight
        {"2024-02-29T00:00:00Z", true, "2024-02-29T00:00:00Z"},
        {"1969-12-31T23:59:59Z", true, "1969-12-31T23:59:59Z"},
        {"2025-02-29T00:00:00Z", false, ""},
        {"2026-13-01T00:00:00Z", false, ""},
        {"2026-12-24T24:00:00Z", false, ""},
        {"2026-12-24T10:00:00Q", false, ""},
        {"2026-12-24T10:00:00Z junk", false, ""},
        {"2026-12-24T10:00:00+25:00", false, ""},
        {"26-12-24", false, ""},
        {"tomorrow", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        // -1 is also the correct answer for 1969-12-31T23:59:59Z, so only the return value tells
        // success from failure.
        double at = -1;
        EXPECT_EQ(Clock::parseIso(c.text, at), c.ok) << c.text;
        if (c.ok) {
            // Floor drops the fraction toward the earlier second before 1970 too, where a plain
            // cast would go to the later one.
            EXPECT_EQ(Clock::isoText(static_cast<int64_t>(std::floor(at))), c.utc) << c.text;
        }
    }
    double frac = 0;
    ASSERT_TRUE(Clock::parseIso("2026-12-24T10:00:00.75Z", frac));
    EXPECT_NEAR(frac - std::floor(frac), 0.75, 1e-6);
}

TEST_F(ClockTest, UtcCalendarRoundTripsAndKnowsWeekdays) {
    struct Case {
        int64_t s;
        CivilTime t;
    };
    // Weekdays count from Sunday as 0, so 1 January 1970, a Thursday, is 4. Second -1 must fall on
    // the day before; division that truncates toward zero would put it on day 0. 2000 is a leap
    // year because it divides by 400.
    const Case cases[] = {
        {0, {1970, 1, 1, 0, 0, 0, 4}},
        {-1, {1969, 12, 31, 23, 59, 59, 3}},
        {951782400, {2000, 2, 29, 0, 0, 0, 2}},
        {Clock::kDefaultStart, {2026, 1, 1, 12, 0, 0, 4}},
        {1798106400, {2026, 12, 24, 10, 0, 0, 4}},
    };
    for (const Case& c : cases) {
        CivilTime t = Clock::utcTime(c.s);
        EXPECT_EQ(t.year, c.t.year) << c.s;
        EXPECT_EQ(t.month, c.t.month) << c.s;
        EXPECT_EQ(t.day, c.t.day) << c.s;
        EXPECT_EQ(t.hour * 3600 + t.minute * 60 + t.second,
                  c.t.hour * 3600 + c.t.minute * 60 + c.t.second)
            << c.s;
        EXPECT_EQ(t.weekday, c.t.weekday) << c.s;
        // Going back from the computed fields, not from the table, proves that the two conversions
        // are inverses for these instants.
        EXPECT_EQ(Clock::fromUtc(t), c.s);
    }
}

TEST_F(ClockTest, LocalDatesComeFromTheProcessTimeZone) {
    double at = 0;
    ASSERT_TRUE(Clock::parseIso("2026-12-24T20:00:00Z", at));
    const int64_t s = static_cast<int64_t>(at);
    {
        // Each zone has its own block, so the first is restored before the next one is set.
        TimeZone tz("UTC0");
        EXPECT_EQ(Clock::localText(s), "2026-12-24 20:00:00");
        EXPECT_EQ(Clock::localTime(s).day, 24);
    }
    {
        TimeZone tz("CST-8");
        // 20:00 UTC plus eight hours is 04:00 on the next local day.
        EXPECT_EQ(Clock::localText(s), "2026-12-25 04:00:00");
        EXPECT_EQ(Clock::localTime(s).weekday, 5);  // a Friday there
        // Four hours later is still the same local day; twenty hours later is the next.
        EXPECT_EQ(Clock::localDayNumber(s + 4 * 3600), Clock::localDayNumber(s));
        // 04:00 plus 20 hours is exactly local midnight, which already counts as the new day. Day
        // numbers taken from UTC would fail the check before this one, since 20:00 UTC plus four
        // hours crosses a UTC midnight.
        EXPECT_EQ(Clock::localDayNumber(s + 20 * 3600), Clock::localDayNumber(s) + 1);
        int64_t back = 0;
        ASSERT_TRUE(Clock::parseLocalText("2026-12-25 04:00:00", back));
        EXPECT_EQ(back, s);
        // Only the full date and time form is accepted. 30 February must be refused; mktime, for
        // one, would quietly turn it into 2 March.
        for (const char* bad : {"", "2026-12-25", "2026-02-30 01:00:00", "2026-12-25 04:00:00x",
                                "2026-12-25 25:00:00"})
            EXPECT_FALSE(Clock::parseLocalText(bad, back)) << bad;
    }
}

}  // namespace
}  // namespace mc
