// VehicleSettings: program-wide settings of the vehicle controller package (one shared instance,
// like the package's settings asset): automatic gear switch, the rise and fall rates of
// settings-driven UI pedals, and the default behaviour switches.
#pragma once

namespace mc {

struct VehicleSettings {
    bool useAutomaticGear = true;  // automatic gearbox (false: manual, gear up/down by the player)
    float uiButtonSensitivity = 3.0f;  // rise per second of a settings-driven pedal
    float uiButtonGravity = 5.0f;      // fall per second of a settings-driven pedal
    // The shared settings (live for the program).
    static VehicleSettings& instance();
};

}  // namespace mc
