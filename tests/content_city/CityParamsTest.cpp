// The city's layout and placement files: every bad value is one message naming the file, the
// field and the allowed range, and the value falls back to its default; the shipped files read
// clean; the game rides on a bad layout.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include "content/city/CityParams.h"
#include "platform/core/JsonReader.h"

namespace mc {
namespace {

// Feeds small JSON texts to CityParams::fromReaders, which takes one reader for the layout and one
// for the placements, and checks both the resulting parameters and the problem lines collected in
// the readers. In the table tests one reader gets the bad value and the other an empty object, so
// the message can be pinned to its source. joined turns problem lines into failure text. Further
// tests read the shipped files and a missing one, and the last runs the game itself on a damaged
// copy of the assets.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

TEST(CityParamsTest, BadLayoutValuesFallBackWithOneMessageEach) {
    const CityParams defaults;
    struct Case {
        const char* layout;
        const char* message;  // the one problem line
        // Each row looks at the one member that its bad value could have changed.
        bool (*keptDefault)(const CityParams&, const CityParams&);
    };
    // The rows cover wrong types, numbers out of range, a fraction where a whole number belongs
    // (8.5 is refused, not rounded), lists of the wrong length, a wrong type for a whole section,
    // pairs in the wrong order, and documents that are cut off or not an object. Messages are
    // matched as substrings, so a row may quote just the telling part.
    const Case cases[] = {
        {R"({"city":{"blocksX":"ten"}})",
         "city/layout.json: city.blocksX: got the text \"ten\", allowed a whole number in 2..16; "
         "using 8",
         [](const CityParams& p, const CityParams& d) { return p.blocksX == d.blocksX; }},
        {R"({"city":{"blocksZ":1e9}})", "city.blocksZ: got 1e+09, allowed a whole number in 2..16",
         [](const CityParams& p, const CityParams& d) { return p.blocksZ == d.blocksZ; }},
        {R"({"city":{"blocksX":8.5}})", "city.blocksX: got 8.5, allowed a whole number",
         [](const CityParams& p, const CityParams& d) { return p.blocksX == d.blocksX; }},
        {R"({"city":{"blockPitch":-90}})", "city.blockPitch: got -90, allowed a number in 60..200",
         [](const CityParams& p, const CityParams& d) { return p.blockPitch == d.blockPitch; }},
        {R"({"city":{"roadWidth":1e300}})", "city.roadWidth: got 1e+300, allowed a number in 4..30",
         [](const CityParams& p, const CityParams& d) { return p.roadWidth == d.roadWidth; }},
        {R"({"city":{"midHeight":[14]}})",
         "city.midHeight: got a list of 1, allowed a list of 2 numbers in 1..200; using [14, 34]",
         [](const CityParams& p, const CityParams& d) { return p.midHeight.y == d.midHeight.y; }},
        {R"({"city":[1,2]})", "city: got a list of 2, allowed an object",
         [](const CityParams& p, const CityParams& d) { return p.blocksX == d.blocksX; }},
        {R"({"city":{"specialBlocks":[{"block":[99,2],"kind":"plaza"}]}})",
         "city.specialBlocks[0].block: got a list of 2, allowed a list of 2 numbers in 0..15",
         [](const CityParams& p, const CityParams&) { return p.specialBlockIndex.empty(); }},
        {R"({"city":{"specialBlocks":[{"kind":"plaza"}]}})", "city.specialBlocks[0].block: missing",
         [](const CityParams& p, const CityParams&) { return p.specialBlockIndex.empty(); }},
        {R"({"zones":{"port":{"min":[800,330],"max":[430,-330]}}})",
         "zones.port: min must lie below max",
         [](const CityParams& p, const CityParams& d) { return p.port.min.x == d.port.min.x; }},
        {R"({"zones":{"offroad":{"resolution":100000}}})", "zones.offroad.resolution:",
         [](const CityParams& p, const CityParams& d) {
             return p.offroadResolution == d.offroadResolution;
         }},
        {R"({"traffic":{"spawnMin":100,"spawnMax":50}})", "traffic.spawnMax: got 50",
         [](const CityParams& p, const CityParams& d) {
             // 50 lies in the wrong place only because spawnMin is 100: the pair is checked
             // together, and it is the maximum that returns to its default.
             return p.trafficSpawnMax == d.trafficSpawnMax;
         }},
        {R"({"seed":-1})", "seed: got -1",
         [](const CityParams& p, const CityParams& d) { return p.seed == d.seed; }},
        {R"({"city":{"blocksX":)", "city/layout.json: not valid JSON; using the defaults",
         [](const CityParams& p, const CityParams& d) { return p.blocksX == d.blocksX; }},
        {R"([1,2,3])", "city/layout.json: the document is a list of 3, allowed an object",
         [](const CityParams& p, const CityParams& d) { return p.blocksX == d.blocksX; }},
    };
    for (const Case& c : cases) {
        // The text is passed in directly; the name serves as the prefix of the messages.
        JsonReader layout("city/layout.json", c.layout);
        JsonReader placements("city/placements.json", "{}");
        const CityParams p = CityParams::fromReaders(layout, placements);
        // Exactly one line: a section of the wrong type, such as a list for "city", must not bring
        // further messages for the fields inside it. Being fatal, this also guards the index
        // below.
        ASSERT_EQ(layout.problems().size(), 1u) << c.layout << "\n" << joined(layout.problems());
        EXPECT_NE(layout.problems()[0].find(c.message), std::string::npos) << c.layout << "\n"
                                                                           << layout.problems()[0];
        EXPECT_TRUE(c.keptDefault(p, defaults)) << c.layout;
    }
}

TEST(CityParamsTest, BadPlacementsAreSkippedOrKeepTheirDefaults) {
    struct Case {
        const char* placements;
        const char* message;
        size_t diamonds;  // diamonds read
    };
    // A diamond with a bad or missing field, and even an entry that is just true, stays in the
    // list, so the count is 1. A value that is no list at all gives 0, as does a document without
    // diamonds. Special blocks in the layout behave differently: without a valid block they are
    // dropped.
    const Case cases[] = {
        {R"({"diamonds":[{"id":"1","position":[0,1,"x"]}]})",
         "city/placements.json: diamonds[0].position: got a list of 3, allowed a list of 3 "
         "numbers in -5000..5000; using [0, 0, 0]",
         1},
        {R"({"diamonds":[{"id":"1"}]})", "diamonds[0].position: missing", 1},
        {R"({"diamonds":[{"id":7,"position":[0,1,0]}]})",
         "diamonds[0].id: got 7, allowed a text of at most 64 characters", 1},
        {R"({"diamonds":"all"})", "diamonds: got the text \"all\", allowed a list", 0},
        {R"({"diamonds":[true]})", "diamonds[0]: got true, allowed an object or a position", 1},
        {R"({"diamonds":[{"id":"1","position":[0,1,0],"size":[0,0,0]}]})",
         "diamonds[0].size: got a list of 3, allowed a list of 3 numbers in 0.01..1000", 1},
        {R"({"carStart":{"position":[1e30,0,0]}})", "carStart.position:", 0},
    };
    for (const Case& c : cases) {
        JsonReader layout("city/layout.json", "{}");
        JsonReader placements("city/placements.json", c.placements);
        const CityParams p = CityParams::fromReaders(layout, placements);
        ASSERT_EQ(placements.problems().size(), 1u) << c.placements << "\n"
                                                    << joined(placements.problems());
        EXPECT_NE(placements.problems()[0].find(c.message), std::string::npos)
            << c.placements << "\n"
            << placements.problems()[0];
        EXPECT_EQ(p.diamonds.size(), c.diamonds) << c.placements;
        // Accepted positions end at 5000, so a replaced value has to lie inside that range as
        // well; the limit here leaves a margin of one.
        for (const CityPlaced& d : p.diamonds) EXPECT_LT(std::abs(d.position.x), 5001.0f);
    }
    const CityParams defaults;
    JsonReader layout("city/layout.json", "{}");
    // The table checks just the message for a bad start position, so the value itself is compared
    // here: 1e30 must give way to the default x.
    JsonReader start("city/placements.json", R"({"carStart":{"position":[1e30,0,0]}})");
    EXPECT_EQ(CityParams::fromReaders(layout, start).carStart.position.x,
              defaults.carStart.position.x);
}

TEST(CityParamsTest, TheShippedFilesReadWithoutAProblem) {
    const std::string dir = std::string(MC_TEST_ASSETS_DIR) + "/city/";
    // The real path is used for reading and the short name for messages, which keeps them free of
    // the build machine's folders.
    JsonReader layout = JsonReader::fromFile(dir + "layout.json", "city/layout.json");
    JsonReader placements = JsonReader::fromFile(dir + "placements.json", "city/placements.json");
    const CityParams p = CityParams::fromReaders(layout, placements);
    EXPECT_TRUE(layout.problems().empty()) << joined(layout.problems());
    EXPECT_TRUE(placements.problems().empty()) << joined(placements.problems());
    // Without this, a placement file with no diamonds in it would pass unnoticed.
    EXPECT_GT(p.diamonds.size(), 0u);
    EXPECT_TRUE(layout.parsed());
}

TEST(CityParamsTest, AMissingFileIsOneMessageAndTheDefaults) {
    // A file that cannot be read still yields a usable reader: the failure becomes its one problem
    // line, and fromReaders goes on with the defaults.
    JsonReader layout = JsonReader::fromFile("/nonexistent/layout.json", "city/layout.json");
    JsonReader placements("city/placements.json", "{}");
    const CityParams p = CityParams::fromReaders(layout, placements);
    ASSERT_EQ(layout.problems().size(), 1u);
    // Compared as a whole, so extra words in the message fail too.
    EXPECT_EQ(layout.problems()[0], "city/layout.json: cannot be read; using the defaults");
    EXPECT_EQ(p.blocksX, CityParams().blocksX);
}

}  // namespace
}  // namespace mc

namespace mc {
namespace {

// The whole game on a copy of the assets whose city layout has a word where a number belongs:
// it starts the ride, says so once, and exits normally.
TEST(CityParamsTest, TheGameRidesOnAWrongTypeInTheLayoutAndSaysSoOnce) {
    namespace fs = std::filesystem;
    const fs::path work = fs::path(MC_TEST_BINARY_DIR) / "bad-city-assets";
    // The recursive copy has no overwrite option and throws on files that already exist, so the
    // folder of an earlier run has to go first. Removing a folder that is not there is no error.
    fs::remove_all(work);
    fs::copy(MC_TEST_ASSETS_DIR, work, fs::copy_options::recursive);
    const fs::path layout = work / "city" / "layout.json";
    std::string text;
    {
        // The inner block closes the input before the same file is opened for writing.
        std::ifstream in(layout);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Has to match the shipped layout to the character, including the space. If the value or the
    // formatting there changes, the assert stops the test instead of running the game on an
    // undamaged copy.
    const size_t at = text.find("\"blocksX\": 8");
    ASSERT_NE(at, std::string::npos);
    // 12 is the length of the text searched for: nine characters for the quoted name, then the
    // colon, the space and the 8. Whatever follows, such as a comma, stays in place.
    text.replace(at, 12, "\"blocksX\": \"ten\"");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the game reads it.
    std::ofstream(layout) << text;

    const fs::path err = work / "stderr.txt";
    // The frame limit ends the run by itself, and the profile lives in the work folder, where the
    // next run clears it away. Standard error is kept for the message check while standard output
    // is dropped.
    const std::string cmd = std::string(MC_MOTOCITY_EXE) + " --headless --scene Freeroam " +
                            "--max-frames 30 --assets " + work.string() + " --profile " +
                            (work / "profile.db").string() + " > /dev/null 2> " + err.string();
    const int status = std::system(cmd.c_str());
    // system returns a wait status, not the exit code; WEXITSTATUS has a meaning only once
    // WIFEXITED holds.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(err);
    // The extra parentheses around the first argument keep this from being read as a function
    // declaration.
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string line =
        "city/layout.json: city.blocksX: got the text \"ten\", allowed a whole number in 2..16; "
        "using 8";
    const size_t first = all.find(line);
    EXPECT_NE(first, std::string::npos) << all;
    // Searches again from one character past the first hit. If the line was not there at all, npos
    // + 1 wraps to 0, the search starts at the beginning and finds nothing, and only the check
    // above fails.
    EXPECT_EQ(all.find(line, first + 1), std::string::npos) << all;
}

}  // namespace
}  // namespace mc
