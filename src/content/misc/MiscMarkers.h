// MiscMarkers: the free-roam markers built as templates: the navigation arrow above the car,
// the speed-booster object and the map icons above shop entrances.
#pragma once
#include <string>
#include <vector>

namespace mc {

class Node;

class MiscMarkers {
public:
    static constexpr const char* kNavArrow = "Misc/NavArrow";
    static constexpr const char* kSpeedBooster = "Misc/SpeedBooster";

    // Icon names a shop entrance can spawn through "Misc/" + name.
    static const std::vector<std::string>& shopIconNames();

    // A flat arrow pointing along +z, glowing so it reads at night; carries the NavArrow.
    static Node* navArrow();
    // The object that pushes the car while it exists (the trigger handler hands it the body);
    // it plays a short rush of air when it appears.
    static Node* speedBooster();
    // A hovering sign above a shop entrance: a disc with the shop's symbol, turning slowly.
    static Node* shopIcon(const std::string& name);
};

}  // namespace mc
