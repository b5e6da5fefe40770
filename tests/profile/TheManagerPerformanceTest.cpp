// The performance model: level effects, bar figures, drive layout and the controller values.
#include "profile/ProfileFixture.h"

namespace mc {
namespace {

// Checks how stored upgrade levels change a bike's stock figures. stockBike supplies the figures
// and setLevels stores five levels for "010". The tests then either call GetStockPerformanceValues
// followed by GetPerformanceValues and read the results from TheManager's static members, or call
// SetCarPerformance and read the values that reach the vehicle controller.
void stockBike(StockCarProperties& s) {
    s.stockTorque = 600;
    s.stockTopSpeed = 150;
    s.stockHandling = 0.3f;
    s.stockGearDelay = 0.4f;
    s.stockOffroadAbility = 0.9f;
}

// Writes the levels as given, without limiting them, so tests can store values outside 0 to 20.
// The keys carry the "010" prefix and so count only while that is the current car, as SetUp
// arranges.
void setLevels(int engine, int transmission, int turbo, int tire, int suspension) {
    Prefs::setInt("010CurrentEngineLevel", engine);
    Prefs::setInt("010CurrentTransmissionLevel", transmission);
    Prefs::setInt("010CurrentTurboLevel", turbo);
    Prefs::setInt("010CurrentTireLevel", tire);
    Prefs::setInt("010CurrentSuspensionLevel", suspension);
}

class PerformanceTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        registerCar("010", stockBike);
        TheManager::currentCarID = "010";
    }
};

TEST_F(PerformanceTest, WorkedExample) {
    setLevels(2, 0, 3, 1, 0);
    // Loads the base figures that the next call builds on: with these levels, 600 torque becomes
    // 1081 and a top speed of 150 becomes 162. Repeating only the second call would not start from
    // stock again.
    TheManager::GetStockPerformanceValues();
    TheManager::GetPerformanceValues();
    EXPECT_FLOAT_EQ(TheManager::engineTorqueToSet, 1081);
    EXPECT_FLOAT_EQ(TheManager::maxSpeedToSet, 162);
    TheManager::GetStockPerformanceValues();
    TheManager::GetPerformanceValues();  // recomputed from stock: the same again
    EXPECT_FLOAT_EQ(TheManager::engineTorqueToSet, 1081);
}

TEST_F(PerformanceTest, LevelEdgeCases) {
    // Transmission level 15 takes a full 1.0 off the stock gear delay of 0.4, which leaves -0.6.
    // Turbo level 14 gives 1.0, twice the 0.5 that level 7 gives in the controller test.
    setLevels(0, 15, 14, 0, 0);
    TheManager::GetStockPerformanceValues();
    TheManager::GetPerformanceValues();
    EXPECT_NEAR(TheManager::gearDelayToSet, 0.4f - 1.0f, 1e-6f);  // no clamp below 0
    EXPECT_FLOAT_EQ(TheManager::turboToSet, 1.0f);
    setLevels(0, 0, 0, 0, 0);
    TheManager::GetNormalizedPerformanceValues(true);
    // Without upgrades this bar reads 0 even though the stock ability is 0.9, while the handling
    // bar shows its stock 0.3.
    EXPECT_FLOAT_EQ(TheManager::normalizedOffroad, 0.0f);
    EXPECT_FLOAT_EQ(TheManager::normalizedHandling, 0.3f);
    EXPECT_FLOAT_EQ(TheManager::normalizedTorque, (150.0f - 140.0f) / 200.0f);
}

TEST_F(PerformanceTest, DrivelineFromTransmissionLevel) {
    struct Case {
        int level;
        const char* layout;
    };
    // The cases sit on both sides of the two changes: levels 0 and 1 give FWD, 2 to 9 RWD, and 10
    // upwards AWD.
    for (Case c : {Case{0, "FWD"}, Case{1, "FWD"}, Case{2, "RWD"}, Case{9, "RWD"}, Case{10, "AWD"},
                   Case{20, "AWD"}}) {
        TheManager::currentTransmissionLevel = c.level;
        EXPECT_EQ(TheManager::defaultDrivelineTransmission(), c.layout) << c.level;
    }
}

TEST_F(PerformanceTest, StoredLevelsAreClampedToTheRow) {
    // 99 and 21 come down to 20, -4 goes up to 0, and 20 and 3 pass unchanged, so both ends of the
    // range are included in it.
    setLevels(99, -4, 20, 21, 3);
    TheManager::GetCurrentPerformanceValues();
    EXPECT_EQ(TheManager::currentEngineLevel, 20);
    EXPECT_EQ(TheManager::currentTransmissionLevel, 0);
    EXPECT_EQ(TheManager::currentTurboLevel, 20);
    EXPECT_EQ(TheManager::currentTireLevel, 20);
    EXPECT_EQ(TheManager::currentSuspensionLevel, 3);
}

TEST_F(PerformanceTest, ControllerValuesOfAStockCar) {
    // The car is instantiated directly and not through CreateCarForGamePlay, so the controller and
    // keeper that SetCarPerformance works on have to be assigned by hand.
    Node* car = instantiate(Resources::loadTemplate("CarPrefabs/010_Car"));
    TheManager::drv_controller = car->getComponent<VehicleController>();
    TheManager::carKeeper = car->getComponent<CarKeeper>();
    TheManager::SetCarPerformance();
    VehicleController* c = TheManager::drv_controller.get();
    EXPECT_FLOAT_EQ(c->engineTorque, 600 / 1.3f);
    EXPECT_FLOAT_EQ(c->maxSpeed, 150);
    EXPECT_FLOAT_EQ(c->steerHelperLinearVelStrength, 0.3f);
    EXPECT_FLOAT_EQ(c->gearShiftingDelay, 0.4f);
    EXPECT_FLOAT_EQ(c->brakeTorque, 5000);
    EXPECT_FALSE(c->useTurbo);
    // The same car is updated in place. Turbo level 7 switches the turbo on, where level 0 left it
    // off.
    setLevels(0, 0, 7, 0, 0);
    TheManager::SetCarPerformance();
    EXPECT_TRUE(c->useTurbo);
    EXPECT_FLOAT_EQ(c->turboMultiplier, 0.5f);
}

TEST_F(PerformanceTest, EnginePitchIndexStaysInsideTheArray) {
    Node* car = instantiate(Resources::loadTemplate("CarPrefabs/010_Car"));
    TheManager::drv_controller = car->getComponent<VehicleController>();
    CarKeeper* keeper = car->getComponent<CarKeeper>();
    TheManager::carKeeper = keeper;
    // Turns the pitch update on while the array is still empty, so the first call shows that no
    // element is read and the pitch stays at 1.0.
    keeper->updateEnginePitch = true;
    VehicleController* c = TheManager::drv_controller.get();
    c->maxEngineSoundPitch = 1.0f;
    TheManager::SetCarPerformance();  // empty array: skipped
    EXPECT_FLOAT_EQ(c->maxEngineSoundPitch, 1.0f);
    keeper->enginePitch = {1.5f, 1.6f, 1.7f};
    struct Case {
        int level;
        float pitch;
    };
    // The level is the index until the array ends: level 1 gives 1.6 and level 2 the last entry,
    // 1.7. Level 12 is held at index 2.
    for (Case k : {Case{1, 1.6f}, Case{2, 1.7f}, Case{12, 1.7f}}) {
        setLevels(k.level, 0, 0, 0, 0);
        TheManager::SetCarPerformance();
        EXPECT_FLOAT_EQ(c->maxEngineSoundPitch, k.pitch) << k.level;
    }
}

}  // namespace
}  // namespace mc
