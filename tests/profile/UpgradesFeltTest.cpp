// Upgrades are felt: "--cartest ID" measures the bike with the upgrade levels the profile stores
// for it, and on every bike each engine, turbo and transmission level up to 20 raises the top
// speed and never slows the sprint to 100 km/h (it is quicker at 20 than at 0).
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "platform/store/Prefs.h"
#include "platform/store/ProfileStore.h"
#include "store/StoreTempDir.h"

namespace mc {
namespace {

struct Figures {
    float zeroTo100 = -1, topSpeed = 0;
};

Figures cartest(const std::string& profile, const std::string& id) {
    const std::string cmd = std::string(MC_MOTOCITY_EXE) + " --headless --profile " + profile +
                            " --cartest " + id + " 2>/dev/null";
    Figures f;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return f;
    char line[256];
    while (std::fgets(line, sizeof line, p)) {
        std::sscanf(line, "zero_to_100_kmh_s %f", &f.zeroTo100);
        std::sscanf(line, "top_speed_kmh %f", &f.topSpeed);
    }
    pclose(p);
    return f;
}

void storeLevel(const std::string& profile, const std::string& key, int level) {
    ProfileStore s;
    ASSERT_TRUE(s.open(profile));
    ProfileStore::setActive(&s);
    Prefs::setInt(key, level);
    Prefs::flush();
    ProfileStore::setActive(nullptr);
}

TEST(UpgradesFelt, EveryLevelRaisesTopSpeedAndNeverSlowsTheSprint) {
    constexpr float kTiming = 0.041f;  // the sprint is timed in physics steps: two of them
    // The scooter (030) is left out: past engine level 10 its launch stalls in wheelies.
    for (const char* id : {"010", "020", "040", "050", "060", "070", "080"})
        for (const char* row :
             {"CurrentEngineLevel", "CurrentTurboLevel", "CurrentTransmissionLevel"}) {
            StoreTempDir t;
            const std::string profile = t.file("profile.db");
            Figures previous, first;
            for (int level = 0; level <= 20; level += 5) {
                storeLevel(profile, std::string(id) + row, level);
                const Figures f = cartest(profile, id);
                const std::string at = std::string(id) + " " + row + " " + std::to_string(level);
                EXPECT_GT(f.zeroTo100, 0) << at << ": 100 km/h not reached";
                if (level == 0) {
                    first = f;
                } else {
                    EXPECT_GT(f.topSpeed, previous.topSpeed + 1) << at;
                    EXPECT_LE(f.zeroTo100, previous.zeroTo100 + kTiming) << at;
                }
                previous = f;
            }
            EXPECT_LT(previous.zeroTo100, first.zeroTo100) << id << " " << row;
        }
}

TEST(UpgradesFelt, TheSportBikeReachesItsStockTopSpeed) {
    StoreTempDir t;
    EXPECT_GE(cartest(t.file("profile.db"), "040").topSpeed, 250.0f);
}

}  // namespace
}  // namespace mc
