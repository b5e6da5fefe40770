// The race's car and circuit files: a bad value is one message naming the file, the field and
// the allowed range, and the default is used.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>
#include "content/race/CircuitParams.h"
#include "content/race/RaceCarSpec.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace mc {
namespace {

// Feeds deliberately wrong JSON to the two loaders and checks both the log and the returned
// values. Each case goes through write(), which replaces the file and empties the log, then
// through load(), so the lines found afterwards come from that load alone. The files live in a
// scratch assets folder below the test binaries, and TearDown points Application back at the real
// assets for later tests.
class RaceFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::path(MC_TEST_BINARY_DIR) / "race-files-assets";
        // The loaders look in a "race" subfolder of the assets, and an ofstream does not create
        // missing folders.
        std::filesystem::create_directories(dir_ / "race");
        Application::setAssetsFolder(dir_.string());
        Log::setEcho(false);
    }
    void TearDown() override { Application::setAssetsFolder(MC_TEST_ASSETS_DIR); }
    void write(const char* name, const std::string& text) {
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before a loader opens it.
        std::ofstream(dir_ / "race" / name) << text;
        Log::clear();
    }
    // The one log line about `file`, or "" when there is none or more than one.
    static std::string onlyLineAbout(const std::string& file) {
        // rfind(file, 0) matches only at position 0, so a line that mentions the file further on
        // does not count. Returning "" for two matches makes a doubled message fail the caller's
        // search just as a missing one does.
        std::string found;
        int n = 0;
        for (const std::string& l : Log::lines())
            if (l.rfind(file, 0) == 0) found = l, ++n;
        return n == 1 ? found : "";
    }
    std::filesystem::path dir_;
};

TEST_F(RaceFilesTest, ABadCarValueKeepsItsDefault) {
    const RaceCarSpec defaults;
    struct Case {
        const char* car;
        const char* message;
        // Compares the loaded car with a default one. Lambdas without captures convert to this
        // plain function pointer. The torque and colour cases ignore the second car: the torque
        // list keeps its good first key and drops the second, as 900 is not above 1000, and the
        // colour only has to keep the 2 out.
        bool (*keptDefault)(const RaceCarSpec&, const RaceCarSpec&);
    };
    const Case cases[] = {
        {R"({"mass":"heavy"})",
         "race/cars.json: cars[0].mass: got the text \"heavy\", allowed a number in 600..2500; "
         "using 1150",
         [](const RaceCarSpec& c, const RaceCarSpec& d) { return c.mass == d.mass; }},
        {R"({"topSpeed":1e30})", "cars[0].topSpeed: got 1e+30, allowed a number in 40..300",
         [](const RaceCarSpec& c, const RaceCarSpec& d) { return c.topSpeed == d.topSpeed; }},
        {R"({"ai":{"lateralWander":-2}})", "cars[0].ai.lateralWander: got -2",
         [](const RaceCarSpec& c, const RaceCarSpec& d) {
             return c.lateralWander == d.lateralWander;
         }},
        {R"({"torque":[[1000,200],[900,250]]})", "cars[0].torque[1]: rpm not above",
         [](const RaceCarSpec& c, const RaceCarSpec&) { return c.torque.keys.size() == 1; }},
        {R"({"colour":[2,0,0]})", "cars[0].colour: got a list of 3, allowed a list of 3 numbers",
         [](const RaceCarSpec& c, const RaceCarSpec&) { return c.colour.r < 1.01f; }},
    };
    for (const Case& c : cases) {
        // Wraps the fragment as the only entry, for example {"cars":[{"mass":"heavy"}]}, which is
        // why the messages say cars[0].
        write("cars.json", std::string(R"({"cars":[)") + c.car + "]}");
        const std::vector<RaceCarSpec> cars = RaceCarSpec::load();
        // The file lists one car, yet the loader must still return kCount of them.
        ASSERT_EQ(cars.size(), size_t(RaceCarSpec::kCount));
        const std::string line = onlyLineAbout("race/cars.json");
        EXPECT_NE(line.find(c.message), std::string::npos) << c.car << "\n" << line;
        EXPECT_TRUE(c.keptDefault(cars[0], defaults)) << c.car;
    }
}

TEST_F(RaceFilesTest, ABadCircuitKeepsItsDefaultsAndStillHasARoute) {
    struct Case {
        const char* circuit;
        const char* message;
    };
    const Case cases[] = {
        {R"({"trackWidth":"wide"})",
         "race/circuit.json: trackWidth: got the text \"wide\", allowed a number in 6..40; "
         "using 14"},
        {R"({"waypoints":[[0,0,0],[1,0]]})", "race/circuit.json: waypoints[1]: got a list of 2"},
        {R"({"hour":25})", "race/circuit.json: hour: got 25, allowed a number in 7..17"},
        {"{", "race/circuit.json: not valid JSON; using the defaults"},
    };
    for (const Case& c : cases) {
        write("circuit.json", c.circuit);
        const CircuitParams p = CircuitParams::load();
        // Unlike the car test, this one accepts further lines, so it searches the whole log for
        // the message.
        std::string lines;
        for (const std::string& l : Log::lines()) lines += l + "\n";
        EXPECT_NE(lines.find(c.message), std::string::npos) << c.circuit << "\n" << lines;
        // Holds for the broken waypoint list too: its single valid point could not form a loop.
        // The two checks below use the ends of the allowed ranges, 6 for the width and 17 for the
        // hour.
        EXPECT_GE(p.waypoints.size(), 3u) << c.circuit;
        EXPECT_GE(p.trackWidth, 6) << c.circuit;
        EXPECT_LE(p.hour, 17) << c.circuit;
    }
}

}  // namespace
}  // namespace mc
