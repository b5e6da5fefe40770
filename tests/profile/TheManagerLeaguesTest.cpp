// Experience points, the league ladder and customisation prices.
#include "profile/ProfileFixture.h"

namespace mc {
namespace {

// Checks the arithmetic behind progress and prices, with values set directly in the preferences
// and in TheManager's static members, so no car template is needed. AddLevelPoints weights points
// by the current car's stored figures and adds them to the stored total. The league methods turn a
// cup count into a name and a name into a number, and both price methods scale with the car's
// level.
TEST_F(ProfileTest, LevelPointsRoundHalvesToEven) {
    TheManager::currentCarID = "010";
    Prefs::setFloat("010CurrentCarPointMultiplier", 1.0f);
    struct Case {
        float points;
        int added;
    };
    // 2.5 and 3.5 lie exactly halfway and go to 2 and 4; rounding halves up would give 3 for the
    // first. The total is set back to 100 for each case.
    for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{0.4f, 0}, Case{10, 10}}) {
        Prefs::setInt("LevelPoint", 100);
        TheManager::AddLevelPoints(c.points);
        EXPECT_EQ(Prefs::getInt("LevelPoint"), 100 + c.added) << c.points;
    }
}

TEST_F(ProfileTest, LevelPointsWeightedByCar) {
    TheManager::currentCarID = "010";
    Prefs::setFloat("010CurrentCarPointMultiplier", 2.0f);
    // The multiplier alone would turn one point into 2. The expected 3 shows that attraction adds
    // to the weight.
    Prefs::setFloat("010CurrentCarAttraction", 50.0f);
    TheManager::AddLevelPoints(1);
    EXPECT_EQ(Prefs::getInt("LevelPoint"), 3);
    TheManager::currentCarID = "080";  // never configured: multiplier 0
    TheManager::AddLevelPoints(100);
    EXPECT_EQ(Prefs::getInt("LevelPoint"), 3);
    // The total already stands at the largest 32-bit int, so adding more must stop there and not
    // wrap to a negative number.
    Prefs::setInt("LevelPoint", 2147483647);
    TheManager::currentCarID = "010";
    TheManager::AddLevelPoints(100);
    EXPECT_EQ(Prefs::getInt("LevelPoint"), 2147483647);
}

TEST_F(ProfileTest, LeagueLadder) {
    struct Case {
        int cups;
        const char* league;
    };
    // The pairs 4 and 5, and 7899 and 7900, straddle the lower bounds of NOVICE and LEGEND. A
    // negative count is treated as unranked, and LEGEND has no upper end.
    const Case cases[] = {{0, "UNRANKED"},    {4, "UNRANKED"},  {5, "NOVICE"},
                          {7899, "CHAMPION"}, {7900, "LEGEND"}, {100000, "LEGEND"},
                          {-3, "UNRANKED"},   {2000, "PRO"}};
    for (const Case& c : cases) EXPECT_EQ(TheManager::currentLeague(c.cups), c.league) << c.cups;
    EXPECT_EQ(TheManager::currentEventLevel("PRO"), 6);
    EXPECT_EQ(TheManager::currentEventLevel("LEGEND"), 10);
    Prefs::setInt("Cup", 51);
    EXPECT_EQ(TheManager::currentLeague(TheManager::currentCup()), "ROOKIE");
}

TEST_F(ProfileTest, PricesScaleWithCarLevel) {
    struct Case {
        int level;
        float base;
        int paint;
        int part;
    };
    // Paint costs base times level and a part twelve times that: 500 at level 3 gives 1500 and
    // 18000. Level 0 makes both free.
    for (Case c : {Case{3, 500, 1500, 18000}, Case{3, 100, 300, 3600}, Case{0, 500, 0, 0}}) {
        TheManager::currentCarLevel = c.level;
        EXPECT_EQ(TheManager::paintPrice(c.base), c.paint);
        EXPECT_EQ(TheManager::partPrice(c.base), c.part);
    }
}

}  // namespace
}  // namespace mc
