// The launcher entry of the vehicle test: "--cartest ID" prints one figure a line on stdout.
#include <cstdio>
#include "platform/core/LaunchRegistry.h"
#include "platform/core/Resources.h"
#include "platform/vehicle/VehicleCommands.h"

namespace mc {

// Ties the vehicle test to the launcher with two lambdas: one measures the given id and prints the
// figures with their units in the keys, the other checks that the id has a template.
void registerVehicleCommands() {
    LaunchRegistry::registerCommand(
        "--cartest", true, "measure a car on a flat plane (car id, e.g. 010)",
        [](const LaunchOptions&, const std::string& id) {
            VehicleTestResult r = runVehicleTest(id);
            std::printf("zero_to_100_kmh_s %.2f\n", r.zeroToHundredSeconds);
            std::printf("top_speed_kmh %.1f\n", r.topSpeedKmh);
            std::printf("braking_distance_100_kmh_m %.2f\n", r.brakingDistance100);
            std::printf("turn_radius_50_kmh_m %.2f\n", r.turnRadius50);
            std::fflush(stdout);
            return 0;
        },
        [](const std::string& id, std::string& error) {
            // makeCar falls back to the built-in bike for an id it cannot find, so without this
            // check a mistyped id would yield another vehicle's figures.
            if (Resources::exists("CarPrefabs/" + id + "_Car")) return true;
            error = "--cartest: unknown bike \"" + id + "\"";
            return false;
        });
}

}  // namespace mc
