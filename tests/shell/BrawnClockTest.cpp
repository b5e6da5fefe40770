// The stamina refill reads the platform clock: its timestamp is the clock's ISO text and the
// time it credits is the time the clock moved.
#include <gtest/gtest.h>
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/store/Prefs.h"
#include "platform/store/ProfileStore.h"
#include "shell/BrawnManager.h"
#include "shell/ShellTime.h"

namespace mc {
namespace {

class BrawnClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::resetAll();
        ProfileStore::setActive(&store);
        BrawnManager::instance().reset();
    }
    void TearDown() override {
        BrawnManager::instance().reset();
        ProfileStore::setActive(nullptr);
        Engine::resetAll();
    }
    ProfileStore store;
};

TEST_F(BrawnClockTest, RefillCountsTheClocksTime) {
    BrawnManager& m = BrawnManager::instance();
    m.setBrawns(5);
    double at = 0;
    ASSERT_TRUE(Clock::parseIso("2026-12-24T10:00:00Z", at));
    Clock::set(at);
    // No timestamp yet: the refill starts its timer at the clock's instant.
    EXPECT_FALSE(m.RefillByTime(ShellTime::now()));
    EXPECT_EQ(Prefs::getString(m.BrawnsTimePPName), "2026-12-24T10:00:00Z");

    Clock::advance(247);
    EXPECT_FALSE(m.RefillByTime(ShellTime::now()));
    EXPECT_EQ(m.timerText(), "4:7");  // since the timer started
    EXPECT_EQ(m.Brawns(), 5);

    Clock::advance(960 - 247);
    EXPECT_TRUE(m.RefillByTime(ShellTime::now()));
    EXPECT_EQ(m.Brawns(), 8);  // 960 s / 300 s
    EXPECT_EQ(Prefs::getInt(m.BrawnsPPName), 8);
    EXPECT_EQ(Prefs::getString(m.BrawnsTimePPName), Clock::isoText(Clock::now()));
}

}  // namespace
}  // namespace mc
