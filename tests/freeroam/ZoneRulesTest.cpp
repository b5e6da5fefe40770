// Zone switches: which zones and connection pieces each operation shows and hides, and the far
// clipping and head-light range of the city switches.
#include <string>
#include "FreeroamFixture.h"
#include "platform/core/Resources.h"
#include "platform/core/Template.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace mc {
namespace {

// Pieces in a fixed order; a state string has one letter per piece: 'S' shown, 'h' hidden,
// '-' absent (only the off-road zone can be absent).
enum Piece {
    City,
    Port,
    Airport,
    Offroad,
    PortCity,
    CityAirport,
    CityOffroad,
    AirportOffroad,
    kPieces
};

struct ZoneCase {
    const char* op;
    const char* before;
    const char* after;
};

class ZoneRulesTest : public FreeroamTest {
protected:
    void SetUp() override {
        FreeroamTest::SetUp();
        Resources::registerAsset("Misc/OffroadParent", [] {
            return std::make_shared<Template>(Node::createTemplate("offroadParent"));
        });
    }
    Handle<Node>& slot(int p) {
        Handle<Node>* slots[kPieces] = {&gpm->cityParent,
                                        &gpm->portParent,
                                        &gpm->airportParent,
                                        &gpm->offroadParent,
                                        &gpm->portCityConnection,
                                        &gpm->cityAirportConnection,
                                        &gpm->cityOffroadConnection,
                                        &gpm->airportOffroadConnection};
        return *slots[p];
    }
    void setState(const char* s) {
        for (int p = 0; p < kPieces; ++p) {
            if (s[p] == '-') continue;
            Node* n = Node::create("piece" + std::to_string(p));
            n->setActive(s[p] == 'S');
            slot(p) = n;
        }
    }
    std::string state() {
        std::string s;
        for (int p = 0; p < kPieces; ++p) {
            Node* n = slot(p).get();
            s += !n ? '-' : n->activeSelf() ? 'S' : 'h';
        }
        return s;
    }
    void run(const std::string& op) { controllerNode->call(op); }
};

TEST_F(ZoneRulesTest, OperationsShowAndHideTheirPieces) {
    //                       city port air off  pc ca co ao
    const ZoneCase cases[] = {
        {"EnablePort", "ShhhhShS", "SShhhShS"},
        {"DisablePort", "SShhhhhh", "ShhhSSSh"},
        {"DisablePort", "Shhhhhhh", "Shhhhhhh"},  // port not shown: nothing
        {"EnableAirport", "ShhhSShh", "ShShhShS"},
        {"DisableAirport", "ShS-hShS", "Shh-SSSh"},  // off-road never created: city side only
        {"DisableAirport", "hhSShShS", "hhhShhSS"},  // only the off-road zone shown
        {"DisableAirport", "ShhhSSSh", "ShhhSSSh"},  // airport not shown: nothing
        {"EnableOffroad", "Shh-SShh", "ShhShhSS"},   // created on first use
        {"EnableOffroad", "ShhhSShh", "ShhShhSS"},
        {"DisableOffroad", "ShhShhSS", "ShhhSSSh"},
        {"DisableOffroad", "hhSShShS", "hhShhShS"},  // airport shown: keeps its connections
        {"DisableOffroad", "Shh-SSSh", "Shh-SSSh"},  // off-road absent: nothing
        {"DisableCity", "SShhSSSS", "hShhShhh"},     // port
        {"DisableCity", "ShhShhSS", "hhhShhSS"},     // off-road
        {"DisableCity", "ShShhShS", "hhShhShS"},     // airport
        {"DisableCity", "ShSShSSS", "hhSShShS"},     // airport wins over off-road
        {"DisableCity", "hShhShhh", "hShhShhh"},     // city hidden: nothing
        {"EnableCity", "hShhShhh", "SShhShhh"},
    };
    for (const ZoneCase& c : cases) {
        SetUp();
        setState(c.before);
        run(c.op);
        EXPECT_EQ(state(), c.after) << c.op << " from " << c.before;
        TearDown();
    }
}

struct FarCase {
    const char* before;
    float far;
    float headLightRange;
};

TEST_F(ZoneRulesTest, DisableCitySetsFarClipAndHeadLightRange) {
    const FarCase cases[] = {
        {"SShhhhhh", 500, 40},    // port only: view unchanged
        {"ShhShhhh", 1100, 150},  // off-road: 2.2 x
        {"ShShhhhh", 1500, 150},  // airport: 3 x
        {"ShSShhhh", 1500, 150},  // both: the airport's 3 x
    };
    for (const FarCase& c : cases) {
        SetUp();
        setState(c.before);
        Camera* cam = Node::create("Camera")->addComponent<Camera>();
        cam->farClip = GamePlayManager::kMainCameraFar;
        Light* head = Node::create("HeadLight")->addComponent<Light>();
        head->range = 40;
        TheManager::mainGamePlayCam = cam;
        TheManager::headLight = head;
        menu->zones.defaultCameraFar = GamePlayManager::kMainCameraFar;
        menu->zones.defaultRange = 40;
        run("DisableCity");
        EXPECT_FLOAT_EQ(cam->farClip, c.far) << c.before;
        EXPECT_FLOAT_EQ(head->range, c.headLightRange) << c.before;
        run("EnableCity");
        EXPECT_FLOAT_EQ(cam->farClip, 500) << c.before;
        EXPECT_FLOAT_EQ(head->range, 40) << c.before;
        TearDown();
    }
}

}  // namespace
}  // namespace mc
