// VehicleCommands: the launcher's vehicle test command "--cartest ID": measures a vehicle on a
// flat plane (0-100 km/h time, top speed, braking distance from 100 km/h, full-lock turn radius
// at 50 km/h) and prints one figure a line on standard output.
#pragma once
#include <functional>
#include <string>

namespace mc {

class Node;
class VehicleController;

// Prepares a freshly built test vehicle before it is measured: the game hands it the driving
// values of the car as the player has it (its stored upgrades). Without one the template's values
// are measured.
using VehicleTestPreparer = std::function<void(const std::string& carId, VehicleController&)>;
void setVehicleTestPreparer(VehicleTestPreparer preparer);

struct VehicleTestResult {
    float zeroToHundredSeconds = 0;  // negative when 100 km/h was not reached
    float topSpeedKmh = 0;
    float brakingDistance100 = 0;  // metres from 100 km/h (or the top speed when lower) to rest
    float turnRadius50 = 0;        // metres, full lock at 50 km/h
};

// Runs the measurements on a vehicle built by `make` (a fresh one per run) on a flat plane.
// Uses its own physics world in the current engine; deterministic for the same vehicle.
VehicleTestResult runVehicleTest(const std::string& carId);
void registerVehicleCommands();

}  // namespace mc
