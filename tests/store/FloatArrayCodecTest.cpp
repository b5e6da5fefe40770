// Colour and float-array text encoding of the profile store.
#include <gtest/gtest.h>

#include <cmath>
#include "platform/store/FloatArrayCodec.h"
#include "platform/store/Prefs.h"
#include "platform/store/ProfileStore.h"

namespace mc {
namespace {

// Checks the text form in which colours and float arrays are stored, then the typed preferences
// built on it. A value becomes one kind byte and its raw floats, written as Base64; reading
// reverses this and accepts only exact input. Text that cannot be read gives a fixed fallback and
// no partial value.
TEST(FloatArrayCodec, EncodesKindByteAndLittleEndianFloats) {
    // One kind byte and four floats of 4 bytes make 17 bytes, hence 24 characters with one padding
    // sign.
    EXPECT_EQ(FloatArrayCodec::encodeColor(Color(1, 1, 1, 1)), "AAAAgD8AAIA/AACAPwAAgD8=");
    EXPECT_EQ(FloatArrayCodec::encodeColor(Color(0.25f, 0.5f, 0.75f, 1)),
              "AAAAgD4AAAA/AABAPwAAgD8=");
    EXPECT_EQ(FloatArrayCodec::decodeColor("AAAAgD4AAAA/AABAPwAAgD8="),
              Color(0.25f, 0.5f, 0.75f, 1));
}

TEST(FloatArrayCodec, ColourRoundTrips) {
    // Compared exactly: the codec neither rounds nor clamps, so components outside 0..1 survive.
    for (Color c : {Color(0, 0, 0, 0), Color(0.1f, 0.2f, 0.3f, 0.4f), Color(-2, 1e30f, 3.5f, 1)})
        EXPECT_EQ(FloatArrayCodec::decodeColor(FloatArrayCodec::encodeColor(c)), c);
}

TEST(FloatArrayCodec, UnreadableColoursAreClear) {
    // One bad part spoils the whole colour; the sound components beside a NaN are not kept.
    const char* cases[] = {
        "",                              // missing key
        "!!!!",                          // not Base64
        "AAAAgD8AAIA/AACAPwAAgD8",       // padding missing
        "AAAAgD8AAIA/AACAPw==",          // three floats
        "AAAAgD8AAIA/AACAPwAAgD8AAIA/",  // five floats
        "AQAAgD8AAIA/AACAPwAAgD8=",      // kind byte 1
        "AAAAwH8AAIA/AACAPwAAgD8=",      // NaN
        "AAAAgD8AAIB/AACAPwAAgD8=",      // infinity
        "AAAA=D8AAIA/AACAPwAAgD8=",      // padding inside
        "AAAAgD8AAIA/AACAPwAAgD8=\n",    // trailing byte
    };
    for (const char* text : cases)
        EXPECT_EQ(FloatArrayCodec::decodeColor(text), Color::clear()) << text;
}

TEST(FloatArrayCodec, FloatArraysOfAnyLength) {
    // The empty array must decode successfully too, so it stays distinct from unreadable text.
    for (std::vector<float> v : {std::vector<float>{}, {1.5f}, {1, 2, 3, 4, 5, 6, 7}}) {
        std::vector<float> out;
        ASSERT_TRUE(FloatArrayCodec::decode(FloatArrayCodec::encode(v), out));
        EXPECT_EQ(out, v);
    }
    std::vector<float> out;
    EXPECT_FALSE(FloatArrayCodec::decode("AAAA", out));  // 3 bytes: kind + partial float
    // A failed decode leaves the output empty, so a caller that ignores the result sees no stray
    // floats.
    EXPECT_TRUE(out.empty());
}

TEST(Prefs, KindsAndEmptyValues) {
    // The store is never opened on a file, so the values live in memory only.
    ProfileStore memory;
    ProfileStore::setActive(&memory);
    EXPECT_EQ(Prefs::getInt("Cash"), 0);
    EXPECT_EQ(Prefs::getFloat("DriveKM"), 0.0f);
    EXPECT_EQ(Prefs::getString("CurrentCarID"), "");
    EXPECT_EQ(Prefs::getColor("010CurrentCarLedColor"), Color::clear());
    EXPECT_EQ(Prefs::getInt("VarkoItemSkin1", 7), 7);

    Prefs::setInt("Cash", 1500);
    Prefs::setFloat("Bad", std::nanf(""));
    Prefs::setColor("010CurrentBodyColor", Color(1, 0, 0, 1));
    // Arrays are mended per element: the infinity reads as 0 and its neighbours keep their values
    // and places.
    Prefs::setFloatArray("Arr", {1, INFINITY, 3});
    EXPECT_EQ(Prefs::getInt("Cash"), 1500);
    EXPECT_EQ(Prefs::getFloat("Cash"), 0.0f);  // another kind reads as the default
    EXPECT_EQ(Prefs::getFloat("Bad"), 0.0f);   // non-finite reads as the default
    EXPECT_EQ(Prefs::getColor("010CurrentBodyColor"), Color(1, 0, 0, 1));
    EXPECT_EQ(Prefs::getFloatArray("Arr"), (std::vector<float>{1, 0, 3}));
    EXPECT_EQ(Prefs::kind("Cash"), PrefKind::Int);
    Prefs::deleteKey("Cash");
    EXPECT_FALSE(Prefs::hasKey("Cash"));
    Prefs::deleteAll();
    EXPECT_TRUE(Prefs::keys().empty());
    // The active store is a plain pointer to this local, so it is cleared before the local goes
    // away.
    ProfileStore::setActive(nullptr);
}

}  // namespace
}  // namespace mc
