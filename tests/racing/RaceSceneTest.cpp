// The race scene's flow: held behind the lights until green, the camera switching, the finish
// screen at lap totalLaps + 1 and the dolly camera's arrival.
#include <vector>
#include "RaceFixture.h"
#include "platform/core/Material.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Label.h"
#include "racing/CarEngine.h"
#include "racing/DriverCam.h"
#include "racing/StartingGridDollyCam.h"
#include "racing/TrackManager.h"
#include "racing/WaypointManager.h"

namespace mc::test {
namespace {

// Plays the loaded "Race" scene frame by frame and inspects it through the UiManager found in it.
// SetUp loads the scene with a fixed seed, so each test starts at the beginning of the countdown.
// The tests that need a running race first let 12 seconds pass, which takes them beyond green.
// Long stretches are skipped by writing _progressDistance directly, after which a few frames let
// the display and the finish logic react. The dolly test at the end stands apart, with its own
// small engine setup.
class RaceSceneTest : public RaceTest {
protected:
    void SetUp() override {
        // The base class supplies the physics service and the profile store, so it has to run
        // before the scene loads.
        RaceTest::SetUp();
        loadRace(7);
        race = ui();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `race`
        // and index four cars without checking again.
        ASSERT_TRUE(race);
        ASSERT_EQ(race->car.size(), 4u);
        loadedAt = Time::time();
    }
    std::vector<Vec3> carPositions() const {
        std::vector<Vec3> p;
        for (auto& c : race->car) {
            const Vec3 at = c->node()->transform().position();
            p.push_back({at.x, 0, at.z});  // on the ground plane (the springs settle at first)
        }
        return p;
    }
    bool green() const {
        // The colour is known from the material: the light's first one is swapped for
        // lightTextureG at green.
        return race->rendStartLight->materials.front() == race->lightTextureG;
    }
    UiManager* race = nullptr;
    float loadedAt = 0;
};

TEST_F(RaceSceneTest, NoCarMovesBeforeGreen) {
    const std::vector<Vec3> grid = carPositions();
    // 10.8 s is 648 frames and the next 0.4 s another 24, so green must fall between 10.8 and 11.2
    // s after loading.
    seconds(10.8f);
    EXPECT_FALSE(race->running);
    EXPECT_FALSE(green());
    EXPECT_TRUE(race->startLights[2]->activeSelf());  // the third light is on
    for (size_t i = 0; i < grid.size(); ++i)
        EXPECT_LT(distance(grid[i], carPositions()[i]), 0.02f) << "car " << i;
    seconds(0.4f);
    EXPECT_TRUE(race->running);
    EXPECT_TRUE(green());
    seconds(4);
    // Starts at 1 because car 0 is the player's and gets no input here.
    for (size_t i = 1; i < grid.size(); ++i)  // the computer drivers are away
        EXPECT_GT(distance(grid[i], carPositions()[i]), 10.0f) << "car " << i;
}

TEST_F(RaceSceneTest, DollyReachesTheGridThenCamerasSwitchInACircle) {
    seconds(2);
    Node* dolly = Node::findByName("StartingGridDollyCam");
    ASSERT_TRUE(dolly);
    EXPECT_FALSE(dolly->activeSelf());
    ASSERT_EQ(race->cameras.size(), 4u);
    EXPECT_TRUE(race->cameras[0]->activeSelf());
    // The label keeps this prompt until the first switch, although camera 0 is already showing.
    EXPECT_EQ(race->txtCamName->text, "Change camera");
    std::vector<std::string> titles;
    for (int i = 0; i < 4; ++i) {
        race->NextCamera();
        titles.push_back(race->txtCamName->text);
        // Counting the active cameras catches a switch that turns the new one on but leaves the
        // old one running.
        int shown = 0;
        for (auto& c : race->cameras) shown += c->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        const bool driver = titles.back() == "Driver Camera";
        // The driver's view swaps the detailed interior in and the speedometer out; each other
        // view must undo both.
        EXPECT_EQ(race->car[0]->interiorActive, driver ? 1 : 0);
        EXPECT_EQ(race->interiorHi->activeSelf(), driver);
        EXPECT_EQ(race->speedometer->activeSelf(), !driver);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Driver Camera", "Grandstand Camera",
                                                "Hairpin Camera", "Chase Camera"}));
    EXPECT_EQ(race->currentActiveCam, 0);
}

TEST_F(RaceSceneTest, FinishScreenOnceTheLapPassesTheRaceLength) {
    seconds(12);
    TrackManager* player = race->carControl[0].get();
    ASSERT_EQ(race->totalLaps, 3);
    // With a track length of 1860 this is 5560, still lap 3. The later value, 5581, is just past
    // three full lengths and gives lap 4, one more than totalLaps.
    player->_progressDistance = 3 * TrackManager::kTrackLength - 20;
    seconds(0.1f);
    EXPECT_EQ(race->lap, 3);
    EXPECT_FALSE(race->finalMenu->activeSelf());
    player->_progressDistance = 3 * TrackManager::kTrackLength + 1;
    seconds(0.1f);
    EXPECT_EQ(race->lap, 4);
    EXPECT_TRUE(race->finalMenu->activeSelf());
    EXPECT_TRUE(race->finalCam->activeSelf());
    EXPECT_FALSE(race->btoCams->activeSelf());
    for (auto& c : race->cameras) EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(race->txtFinal->text, "You finished 1st.");
    // The result stays, whatever the others do afterwards.
    for (int i = 1; i < 4; ++i) race->carControl[i]->_progressDistance = 1e6f;
    seconds(0.1f);
    EXPECT_EQ(race->txtFinal->text, "You finished 1st.");
}

TEST_F(RaceSceneTest, ResetPutsACrashedCarBackOnTheTrack) {
    seconds(12);
    CarEngine* player = race->car[0].get();
    TrackManager* track = race->carControl[0].get();
    // Gives the reset a known place to return to: the car is expected near the route point at 300,
    // not near where it lies.
    track->_progressDistance = 300;
    Node* car = player->node();
    // On its roof beside the track.
    car->transform().setPositionAndRotation(car->transform().position() + Vec3{0, 0, 30},
                                            Quat::euler(0, 0, 180));
    // Lets the overturned car drop and settle before the reset is called.
    seconds(1);
    EXPECT_TRUE(car->call("ResetCar"));  // R or pad X
    seconds(1);
    EXPECT_GT(car->transform().up().y, 0.95f);
    const Vec3 onRoute = track->_waypointManager->GetRoutePosition(300);
    EXPECT_LT(distance(car->transform().position(), onRoute), 2.0f);
    // The reset must not cost the player distance already covered.
    EXPECT_GE(track->_progressDistance, 300);
}

TEST(DollyCamTest, StopsExactlyAtTheAimAtAnyFrameRate) {
    Engine::resetAll();
    Node* target = Node::create("Target");
    target->transform().setPosition({0, 0, 50});
    Node* n = Node::create("Dolly");
    auto* dolly = n->addComponent<StartingGridDollyCam>();
    dolly->target = target;
    dolly->targetOffSet = {0, 2, -5};
    dolly->speed = 4;
    Engine::instance().runFrame(0.5f);
    // 4 units per second for 0.5 s is 2 units, so the very first frame already moves the dolly.
    EXPECT_NEAR(n->transform().position().magnitude(), 2.0f, 1e-3f);
    // At this speed 60 s would cover 240 units with only about 43 left, so the step has to be cut
    // at the aim, {0, 0, 50} + {0, 2, -5} = {0, 2, 45}.
    Engine::instance().runFrame(60.0f);  // one very long frame
    EXPECT_NEAR(distance(n->transform().position(), {0, 2, 45}), 0, 1e-4f);
    EXPECT_FALSE(dolly->enabled());
    Engine::resetAll();
}

}  // namespace
}  // namespace mc::test
