// Bike descriptions need an id, every other bad field keeps its default with one message, and the rider animation follows steering and speed.
#include <gtest/gtest.h>
#include "content/bikes/BikeAnimation.h"
#include "content/bikes/BikeSpec.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Node.h"

namespace mc {

// Feeds colour strings, JSON descriptions and the shipped asset files to the parsers of
// BikeCatalog, and poses a rider by hand. Given a bare string, a parse test looks at the result
// alone; given a JsonReader, it also reads the problems the parser left in the reader. The table
// of bad fields compares each parsed spec with a default-constructed one. The rider test creates
// nodes, so it resets the engine before and after itself.
TEST(BikeDataTest, ColoursParseFromHex) {
    struct Case {
        const char* text;
        Color want;
    };
    // The four channels differ from one another and none is 0 or 1, so a returned fallback cannot
    // be mistaken for a parsed red or green.
    const Color fb{0.1f, 0.2f, 0.3f, 0.4f};
    // Six digits give alpha 1, while eight carry alpha last: hex 80 is 128, so 128/255 or about
    // 0.502. A missing #, a digit that is not hex, the three-digit short form and the empty text
    // each return the fallback as a whole, with no channel taken from the text.
    for (const Case& c :
         {Case{"#FF0000", {1, 0, 0, 1}}, Case{"#00ff0080", {0, 1, 0, 128 / 255.0f}},
          Case{"FF0000", fb}, Case{"#GG0000", fb}, Case{"#FFF", fb}, Case{"", fb}}) {
        Color got = BikeCatalog::parseColor(c.text, fb);
        EXPECT_FLOAT_EQ(got.r, c.want.r) << c.text;
        EXPECT_FLOAT_EQ(got.g, c.want.g) << c.text;
        EXPECT_FLOAT_EQ(got.a, c.want.a) << c.text;
    }
}

TEST(BikeDataTest, DescriptionsNeedAnIdAndFieldsOfTheRightKind) {
    BikeSpec s;
    EXPECT_TRUE(BikeCatalog::parseBike(R"({"id":"090","style":"cross","price":5,
        "look":{"wheelbase":1.5},"spoilers":[{"partNo":"010","price":3}]})",
                                       s));
    EXPECT_EQ(s.id, "090");
    EXPECT_EQ(s.price, 5);
    EXPECT_FLOAT_EQ(s.look.wheelbase, 1.5f);
    EXPECT_EQ(s.look.style, BikeStyle::Cross);
    ASSERT_EQ(s.spoilers.size(), 1u);
    EXPECT_EQ(s.spoilers[0].price, 3);
    // Refused outright are an empty text, a list at the top level, an id of two characters, an id
    // given as a number, and a document that breaks off.
    for (const char* bad : {"", "[1,2]", R"({"id":"12"})", R"({"id":90})", "{\"id\":"}) {
        // A fresh spec for each text, so nothing parsed from the previous one can carry over.
        BikeSpec t;
        EXPECT_FALSE(BikeCatalog::parseBike(bad, t)) << bad;
    }
}

TEST(BikeDataTest, AFieldOfTheWrongKindOrOutOfRangeKeepsItsDefaultWithOneMessage) {
    const BikeSpec defaults;
    struct Case {
        const char* fields;  // added to {"id":"090", ...}
        const char* message;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer.
        bool (*keptDefault)(const BikeSpec&, const BikeSpec&);
    };
    // Messages are matched as substrings. The first row spells out its line with the file name in
    // front and the default at the end; others stop as soon as field, value and range are clear.
    const Case cases[] = {
        {R"("price":"cheap")",
         "bikes/090.json: price: got the text \"cheap\", allowed a whole number in "
         "0..100000000; using 0",
         [](const BikeSpec& s, const BikeSpec& d) { return s.price == d.price; }},
        {R"("stockTopSpeed":1e30)", "stockTopSpeed: got 1e+30, allowed a number in 0..500",
         [](const BikeSpec& s, const BikeSpec& d) { return s.stockTopSpeed == d.stockTopSpeed; }},
        {R"("weight":0)", "weight: got 0, allowed a number in 30..1000; using 150",
         [](const BikeSpec& s, const BikeSpec& d) { return s.weight == d.weight; }},
        {R"("requiredLevel":-3)", "requiredLevel: got -3, allowed a whole number in 0..100",
         [](const BikeSpec& s, const BikeSpec& d) { return s.requiredLevel == d.requiredLevel; }},
        {R"("crossBike":"yes")", "crossBike: got the text \"yes\", allowed true or false",
         [](const BikeSpec& s, const BikeSpec& d) { return s.crossBike == d.crossBike; }},
        {R"("stockColor":"red")", "stockColor: got the text \"red\", allowed a colour",
         [](const BikeSpec& s, const BikeSpec& d) { return s.stockColor.r == d.stockColor.r; }},
        {R"("stockRimID":"0123456789")",
         "stockRimID: got the text \"0123456789\", allowed a text of at most 8",
         [](const BikeSpec& s, const BikeSpec& d) { return s.stockRimID == d.stockRimID; }},
        {R"("style":"chopper")", "style: got the text \"chopper\", allowed naked, cross",
         [](const BikeSpec& s, const BikeSpec&) { return s.look.style == BikeStyle::Naked; }},
        {R"("look":{"wheelbase":-1})", "look.wheelbase: got -1, allowed a number in 0.5..3",
         [](const BikeSpec& s, const BikeSpec& d) { return s.look.wheelbase == d.look.wheelbase; }},
        {R"("look":3)", "look: got 3, allowed an object",
         [](const BikeSpec& s, const BikeSpec& d) { return s.look.wheelbase == d.look.wheelbase; }},
        {R"("enginePitch":{"base":"high"})", "enginePitch.base: got the text \"high\"",
         [](const BikeSpec& s, const BikeSpec& d) {
             return s.enginePitchBase == d.enginePitchBase;
         }},
        {R"("spoilers":[{"partNo":"010","price":1e12}])", "spoilers[0].price: got 1e+12",
         [](const BikeSpec& s, const BikeSpec&) {
             // The bad price costs that one field: the spoiler stays in the list with price 0. A
             // hood that is not an object at all, as in the next row, is dropped from its list.
             return s.spoilers.size() == 1 && s.spoilers[0].price == 0;
         }},
        {R"("hoods":[7])", "hoods[0]: got 7, allowed an object; left out",
         [](const BikeSpec& s, const BikeSpec&) { return s.hoods.empty(); }},
        {R"("maxEngineRPM":null)", "",
         [](const BikeSpec& s, const BikeSpec& d) { return s.maxEngineRPM == d.maxEngineRPM; }},
    };
    for (const Case& c : cases) {
        // The first row becomes {"id":"090","price":"cheap"}: the id stays valid, so the row's
        // field is the one thing that can go wrong.
        const std::string text = std::string(R"({"id":"090",)") + c.fields + "}";
        JsonReader reader("bikes/090.json", text);
        BikeSpec s;
        // A bad optional field does not fail the parse; it is reported through the reader alone.
        EXPECT_TRUE(BikeCatalog::parseBike(reader, s)) << text;
        // The empty message marks the row with null, which counts as a field left out: the default
        // stays and nothing is reported.
        const size_t want = std::string(c.message).empty() ? 0 : 1;
        // Fatal, because the next check indexes the first problem.
        ASSERT_EQ(reader.problems().size(), want) << text;
        if (want) {
            EXPECT_NE(reader.problems()[0].find(c.message), std::string::npos)
                << text << "\n"
                << reader.problems()[0];
        }
        EXPECT_TRUE(c.keptDefault(s, defaults)) << text;
    }
}

TEST(BikeDataTest, TheShippedDescriptionsReadWithoutAProblem) {
    Application::setAssetsFolder(MC_TEST_ASSETS_DIR);
    for (const char* id : {"010", "020", "030", "040", "050", "060", "070", "080"}) {
        const std::string file = std::string("bikes/") + id + ".json";
        // The first argument is the path to read, the second the short name that appears in front
        // of the problem messages.
        JsonReader reader =
            JsonReader::fromFile(std::string(MC_TEST_ASSETS_DIR) + "/" + file, file);
        BikeSpec s;
        EXPECT_TRUE(BikeCatalog::parseBike(reader, s)) << file;
        // The streamed part is evaluated on failure alone, so front() is not called on an empty
        // list.
        EXPECT_TRUE(reader.problems().empty()) << reader.problems().front();
        EXPECT_GT(s.stockTopSpeed, 0) << file;
    }
}

TEST(BikeDataTest, CatalogueIsCompleteAndSorted) {
    const auto& bikes = BikeCatalog::bikes();
    ASSERT_GE(bikes.size(), 8u);
    // Strictly less, so two bikes with the same id fail as well as a wrong order.
    for (size_t i = 1; i < bikes.size(); ++i) EXPECT_LT(bikes[i - 1].id, bikes[i].id);
    for (const auto& b : bikes) {
        EXPECT_FALSE(b.name.empty()) << b.id;
        EXPECT_GE(b.spoilers.size(), 2u) << b.id;
        EXPECT_GE(b.hoods.size(), 2u) << b.id;
    }
    EXPECT_GE(BikeCatalog::rims().size(), 6u);
    EXPECT_EQ(BikeCatalog::tires().size(), 7u);
}

TEST(BikeDataTest, RiderHangsIntoTurnsAndPutsAFootDownWhenStopped) {
    Engine::resetAll();
    Node* rider = Node::create("Rider");
    Node* torso = Node::create("Torso", rider);
    Node* legL = Node::create("LegL", rider);
    auto* anim = rider->addComponent<BikeAnimation>();
    anim->torso = torso;
    anim->legLeft = legL;
    struct Case {
        float steer, speed, throttle;
        bool rolls;
        bool footDown;
    };
    // The first two cases turn to either side at speed, the third steers while standing still and
    // the fourth rides straight on. Steering alone must therefore not tilt the torso, and the foot
    // belongs on the ground at speed 0 only.
    for (const Case& c : {Case{1, 80, 1, true, false}, Case{-1, 80, 1, true, false},
                          Case{1, 0, 0, false, true}, Case{0, 80, 1, false, false}}) {
        // 120 steps of a sixtieth make two seconds, time for the pose to reach its end position.
        // The cases share one rider, so each must also undo the pose left by the one before.
        for (int i = 0; i < 120; ++i) anim->pose(c.steer, c.speed, c.throttle, 1 / 60.0f);
        Vec3 e = torso->transform().localEulerAngles();
        // Folds the upper half of the circle to negative angles, 350 becoming -10, so that the
        // sign tells the side.
        float roll = e.z > 180 ? e.z - 360 : e.z;
        // Roll and steering must have opposite signs: with steer 1 the roll lies below -5 degrees,
        // with steer -1 above 5.
        if (c.rolls)
            EXPECT_LT(roll * c.steer, -5) << c.steer << " " << c.speed;  // same side as the lean
        else
            EXPECT_NEAR(roll, 0, 0.5f) << c.steer << " " << c.speed;
        EXPECT_EQ(anim->footDown() > 0.5f, c.footDown) << c.speed;
    }
    Engine::resetAll();
}

}  // namespace mc
