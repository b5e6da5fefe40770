// "--profile-dump": the profile as one flat JSON object.
#include <gtest/gtest.h>

#include <sstream>
#include "platform/store/Prefs.h"
#include "platform/store/ProfileStore.h"
#include "platform/store/StoreCommands.h"
#include "store/StoreTempDir.h"

namespace mc {
namespace {

TEST(StoreCommands, DumpIsOneFlatJsonObject) {
    StoreTempDir t;
    {
        ProfileStore s;
        ASSERT_TRUE(s.open(t.file("profile.db")));
        ProfileStore::setActive(&s);
        Prefs::setInt("Cash", -1500);
        Prefs::setFloat("DriveKM", 2.5f);
        Prefs::setString("Name \"q\"\n", "a\\b");
        Prefs::setColor("010CurrentVinylColor", Color::white());
        ProfileStore::setActive(nullptr);
    }
    std::ostringstream out, err;
    EXPECT_EQ(StoreCommands::dump(t.file("profile.db"), out, err), 0);
    EXPECT_EQ(
        out.str(),
        "{\"010CurrentVinylColor\":\"AAAAgD8AAIA/AACAPwAAgD8=\",\"Cash\":-1500,\"DriveKM\":2.5,"
        "\"Name \\\"q\\\"\\n\":\"a\\\\b\"}\n");
}

TEST(StoreCommands, DumpReadsTheRunsOwnStore) {
    StoreTempDir t;
    ProfileStore s;
    ASSERT_TRUE(s.open(t.file("profile.db")));
    ProfileStore::setActive(&s);
    Prefs::setInt("Diamond", 4);
    std::ostringstream out, err;
    EXPECT_EQ(StoreCommands::dump(t.file("profile.db"), out, err), 0);
    EXPECT_EQ(out.str(), "{\"Diamond\":4}\n");
    ProfileStore::setActive(nullptr);
}

}  // namespace
}  // namespace mc
