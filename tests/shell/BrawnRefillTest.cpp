// BrawnManager's time refill: points by whole periods up to the ceiling, timestamps that cannot
// be trusted restart the timer and credit nothing, and the count-down text.
#include <gtest/gtest.h>
#include "platform/store/Prefs.h"
#include "platform/store/ProfileStore.h"
#include "shell/BrawnManager.h"
#include "shell/ShellTime.h"

namespace mc {

class BrawnRefill : public ::testing::Test {
protected:
    void SetUp() override {
        ProfileStore::setActive(&store);
        BrawnManager::instance().reset();
    }
    void TearDown() override {
        BrawnManager::instance().reset();
        ProfileStore::setActive(nullptr);
    }
    ProfileStore store;
    static constexpr int64_t kNow = 1798106400;  // 2026-12-24T10:00:00Z
};

TEST_F(BrawnRefill, AddsWholePeriodsUpToTheCeiling) {
    struct Case {
        int stamina;
        int64_t elapsed;
        int expected;
    } cases[] = {
        {5, 960, 8},     // three periods, the 60 s remainder is dropped
        {5, 7200, 10},   // 24 periods: up to the ceiling, none thrown away below it
        {9, 600, 10},    // two periods, one fits
        {10, 1200, 10},  // at the ceiling nothing is added
        {5, 300, 5},     // exactly one period is not yet "more than" one
        {5, 301, 6},
        {12, 900, 12},   // above the ceiling (videos, packs) nothing is taken away
    };
    for (const Case& c : cases) {
        BrawnManager& w = BrawnManager::instance();
        w.reset();
        w.setBrawns(c.stamina);
        w.setGetBrawnsTime(ShellTime::formatIso(kNow - c.elapsed));
        w.RefillByTime(kNow);
        EXPECT_EQ(w.Brawns(), c.expected) << c.stamina << " after " << c.elapsed << " s";
        EXPECT_EQ(Prefs::getInt("TarnvelBrawns"), c.expected);
    }
}

TEST_F(BrawnRefill, RestartsTheTimerAfterCrediting) {
    BrawnManager& w = BrawnManager::instance();
    w.setBrawns(5);
    w.setGetBrawnsTime(ShellTime::formatIso(kNow - 960));
    EXPECT_TRUE(w.RefillByTime(kNow));
    EXPECT_EQ(Prefs::getString("TarnvelBrawnsTime"), ShellTime::formatIso(kNow));
    EXPECT_FALSE(w.RefillByTime(kNow + 299));
    EXPECT_EQ(w.Brawns(), 8);
}

TEST_F(BrawnRefill, UntrustedTimestampsCreditNothing) {
    for (const char* stored : {"", "garbage", "2027-06-01T00:00:00Z"}) {
        BrawnManager& w = BrawnManager::instance();
        w.reset();
        w.setBrawns(3);
        Prefs::setString("TarnvelBrawnsTime", stored);
        EXPECT_FALSE(w.RefillByTime(kNow)) << stored;
        EXPECT_EQ(w.Brawns(), 3) << stored;
        EXPECT_EQ(Prefs::getString("TarnvelBrawnsTime"), ShellTime::formatIso(kNow)) << stored;
        EXPECT_EQ(w.timerText(), "0:0");
    }
}

TEST_F(BrawnRefill, TimerCountsUpSinceTheLastRefill) {
    BrawnManager& w = BrawnManager::instance();
    w.setBrawns(3);
    w.setGetBrawnsTime(ShellTime::formatIso(kNow - 53));
    w.RefillByTime(kNow);
    EXPECT_EQ(w.timerText(), "0:53");
}

TEST_F(BrawnRefill, ReadsTheOlderLocalText) {
    BrawnManager& w = BrawnManager::instance();
    w.setBrawns(1);
    // Written by an older build as local date and time; still credits by its real age.
    Prefs::setString("TarnvelBrawnsTime", "2026-12-24 09:00:00");
    int64_t then = 0;
    ASSERT_TRUE(ShellTime::parse("2026-12-24 09:00:00", then));
    w.RefillByTime(then + 650);
    EXPECT_EQ(w.Brawns(), 3);
}

TEST_F(BrawnRefill, ReadsSeeValuesWrittenPastTheWallet) {
    BrawnManager& w = BrawnManager::instance();
    w.setCoins(700);
    w.setBrawns(10);
    w.setLevels(4);
    w.setGetBrawnsTime(ShellTime::formatIso(kNow));
    Prefs::setInt("TarnvelCoins", 50);
    Prefs::setInt("TarnvelBrawns", 5);
    Prefs::setInt("TarnvelLevels", 2);
    Prefs::setString("TarnvelBrawnsTime", ShellTime::formatIso(kNow - 960));
    EXPECT_EQ(w.Coins(), 50);
    EXPECT_EQ(w.Levels(), 2);
    w.RefillByTime(kNow);
    EXPECT_EQ(w.Brawns(), 8);
}

}  // namespace mc
