// The content files' JSON reader: typed, ranged reads with one message per problem.
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

namespace mc {
namespace {

// Reads small documents through JsonReader and checks the returned flag, the variable and the list
// of problems together. A good value is stored; a bad one leaves the caller's variable as it was,
// so what it held before the call is the fallback, and adds one message. A document that cannot be
// used at all gives a single message and a root that does not exist.
TEST(JsonReader, NumbersAreTakenOnlyInsideTheirRangeBoundsIncluded) {
    struct Case {
        const char* value;
        bool taken;
        float want;
    };
    // The bound 0.1 needs care: as a double it is slightly below 0.1f, so comparing the two
    // directly would refuse it. 1e39 is beyond the float range and must be refused, not stored as
    // infinity. Numbers in quotes or in a list are not unpacked.
    const Case cases[] = {
        {"0.1", true, 0.1f},    {"1", true, 1},           {"0.5", true, 0.5f},
        {"0.09", false, 0.3f},  {"1.0001", false, 0.3f},  {"1e39", false, 0.3f},
        {"-1e39", false, 0.3f}, {"\"0.5\"", false, 0.3f}, {"[0.5]", false, 0.3f},
        {"true", false, 0.3f},
    };
    Log::setEcho(false);
    for (const Case& c : cases) {
        JsonReader r("f.json", std::string(R"({"v":)") + c.value + "}");
        float v = 0.3f;
        EXPECT_EQ(r.root().get("v", v, 0.1f, 1.0f), c.taken) << c.value;
        EXPECT_FLOAT_EQ(v, c.want) << c.value;
        EXPECT_EQ(r.problems().size(), c.taken ? 0u : 1u) << c.value;
    }
}

TEST(JsonReader, WholeNumbersTextsAndFlagsKeepTheirFallbackWhenWrong) {
    Log::setEcho(false);
    JsonReader r("f.json", R"({"a":2.0,"b":2.5,"c":"abcdef","d":1,"e":18446744073709551615,
                            "f":{"g":[1,2]}})");
    const JsonValue root = r.root();
    int a = 0, b = 7;
    // 2.0 has no fraction and passes as a whole number; 2.5 is refused, not rounded.
    EXPECT_TRUE(root.get("a", a, 0, 10));
    EXPECT_EQ(a, 2);
    EXPECT_FALSE(root.get("b", b, 0, 10));
    EXPECT_EQ(b, 7);
    std::string c = "x";
    EXPECT_FALSE(root.get("c", c, 5));
    EXPECT_EQ(c, "x");
    bool d = false;
    EXPECT_FALSE(root.get("d", d));
    uint64_t e = 0;
    // The largest 64-bit value must arrive exactly. Passing through a double would round it up to
    // 2^64, which no longer fits.
    EXPECT_TRUE(root.get("e", e, uint64_t{0}, ~uint64_t{0}));
    EXPECT_EQ(e, ~uint64_t{0});
    Vec3 g{1, 1, 1};
    EXPECT_FALSE(root.object("f").get("g", g, 0.0f, 5.0f));
    int missing = 4;
    EXPECT_FALSE(root.get("none", missing, 0, 10));  // optional: no message
    // The same absence is silent with get but a problem with require; in both cases the variable
    // keeps its 4.
    EXPECT_FALSE(root.require("needed", missing, 0, 10));
    EXPECT_EQ(missing, 4);
    // Problems are listed in the order of the reads. The count is asserted first because the lines
    // below index the list.
    ASSERT_EQ(r.problems().size(), 5u);
    EXPECT_EQ(r.problems()[0], "f.json: b: got 2.5, allowed a whole number in 0..10; using 7");
    EXPECT_EQ(r.problems()[1],
              "f.json: c: got the text \"abcdef\", allowed a text of at most 5 characters; "
              "using \"x\"");
    EXPECT_EQ(r.problems()[2], "f.json: d: got 1, allowed true or false; using false");
    EXPECT_EQ(r.problems()[3],
              "f.json: f.g: got a list of 2, allowed a list of 3 numbers in 0..5; using [1, 1, 1]");
    EXPECT_EQ(r.problems()[4], "f.json: needed: missing, allowed a whole number in 0..10; using 4");
}

TEST(JsonReader, UnreadableOrOversizedTextIsOneMessage) {
    Log::setEcho(false);
    struct Case {
        std::string text;
        const char* message;
    };
    // The quoted text is valid JSON but not an object, so it has its own message. 17u << 20 is 17
    // MB of blanks, which is not JSON either; the size message shows that the length is checked
    // before parsing.
    const Case cases[] = {
        {"{\"a\":", "f.json: not valid JSON; using the defaults"},
        {"", "f.json: not valid JSON; using the defaults"},
        {"\"text\"",
         "f.json: the document is the text \"text\", allowed an object; using the "
         "defaults"},
        {std::string(17u << 20, ' '), "f.json: larger than 16 MB; using the defaults"},
    };
    for (const Case& c : cases) {
        JsonReader r("f.json", c.text);
        EXPECT_FALSE(r.parsed());
        ASSERT_EQ(r.problems().size(), 1u);
        EXPECT_EQ(r.problems()[0], c.message);
        EXPECT_FALSE(r.root().exists());
    }
    // A directory is not readable as a file, and this too must end as one problem.
    JsonReader dir = JsonReader::fromFile("/", "dir.json");
    EXPECT_FALSE(dir.parsed());
    EXPECT_EQ(dir.problems().size(), 1u);
}

}  // namespace
}  // namespace mc
