// Prefs::setFloat refuses what a key cannot mean and never lowers a ride total.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include "platform/core/Log.h"
#include "platform/store/PrefRanges.h"
#include "platform/store/Prefs.h"
#include "platform/store/ProfileStore.h"
#include "profile/ProfileKeyRanges.h"

namespace mc {
namespace {

// Checks the per-key ranges on both paths. Going through Prefs, a value outside its key's range is
// refused and the stored one stays; values put straight into the store are filtered when read.
// Keys for totals and records also refuse a lower value. The ranges sit in a shared registry, so
// each test clears and registers them first.
TEST(PrefsRange, SetFloatKeepsTheStoredValueForWhatTheKeyCannotMean) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* key;
        float stored, written, after;
    };
    // Keys with a car or map number in them follow the same rules as fixed names such as DriveKM.
    const Case cases[] = {
        {"ArrowSensitivity", 0.5f, 1e30f, 0.5f},
        {"SteeringWheelSensitivity", 0.5f, -0.7f, 0.5f},
        {"TiltSensitivity", 0.5f, nan, 0.5f},
        {"TiltSensitivity", 0.5f, 0.8f, 0.8f},
        {"CarViewDistanceMultiplier", 1.0f, 1.15f, 1.15f},
        {"CarViewDistanceMultiplier", 1.0f, 5.0f, 1.0f},
        {"DriveKM", 12.0f, nan, 12.0f},
        {"DriveKM", 12.0f, 0.0f, 12.0f},  // a total is never lowered
        {"DriveKM", 12.0f, 12.5f, 12.5f},
        {"010TotalDrive", 3.0f, 2.0f, 3.0f},
        {"040BestJump", 20.0f, 8.0f, 20.0f},
        {"Map2TotalDrift", 1.0f, -inf, 1.0f},
        {"Car010TotalDrift", 1.0f, 1.5f, 1.5f},
        {"AnyOtherFloat", 1.0f, 1e30f, 1e30f},  // no range: any finite value
        {"AnyOtherFloat", 1.0f, inf, 1.0f},
    };
    PrefRanges::clear();
    registerProfileKeyRanges();
    Log::setEcho(false);
    ProfileStore store;
    ProfileStore::setActive(&store);
    for (const Case& c : cases) {
        // Without this, the rows would affect each other: after DriveKM reached 12.5, storing the
        // next row's 12 would be refused as a lower total.
        Prefs::deleteAll();
        Prefs::setFloat(c.key, c.stored);
        Prefs::setFloat(c.key, c.written);
        EXPECT_EQ(Prefs::getFloat(c.key), c.after) << c.key << " <- " << c.written;
    }
    ProfileStore::setActive(nullptr);
}

TEST(PrefsRange, StoredValueOutsideTheRangeReadsAsTheDefault) {
    PrefRanges::clear();
    registerProfileKeyRanges();
    ProfileStore store;
    ProfileStore::setActive(&store);
    // As a tampered file would hold them.
    store.set("SteeringWheelSensitivity", {PrefKind::Float, 0, -0.6666667f, {}});
    // Written through the store itself, because Prefs::setFloat would refuse the value.
    store.set("DriveKM", {PrefKind::Float, 0, 3e30f, {}});
    EXPECT_EQ(Prefs::getFloat("SteeringWheelSensitivity"), 0.0f);
    EXPECT_EQ(Prefs::getFloat("DriveKM"), 0.0f);
    // A total stored out of range does not block the next save.
    Prefs::setFloat("DriveKM", 4.0f);
    // Were the stored 3e30 taken as the total so far, 4 would count as lowering it and be refused.
    EXPECT_EQ(Prefs::getFloat("DriveKM"), 4.0f);
    ProfileStore::setActive(nullptr);
}

}  // namespace
}  // namespace mc
