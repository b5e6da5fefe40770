// The profile's float keys and the values they can mean. Ride totals and records only grow.
#include "profile/ProfileKeyRanges.h"

#include "platform/store/PrefRanges.h"

namespace mc {

void registerProfileKeyRanges() {
    // Settings: slider values 0..1, the view distance as slider × 0.25 + 0.9.
    for (const char* k : {"ArrowSensitivity", "SteeringWheelSensitivity", "TiltSensitivity",
                          "AudioVolume", "GameMusicValue", "GameSoundValue"})
        PrefRanges::add(k, 0.0f, 1.0f);
    PrefRanges::add("CarViewDistanceMultiplier", 0.9f, 1.15f + 1e-5f);
    // Paint: smoothness and metalness 0..1.
    for (const char* part : {"Body", "Rim", "Hood", "Roof", "Spoiler", "Caliper"}) {
        PrefRanges::add(std::string("Current") + part + "Softness", 0.0f, 1.0f);
        PrefRanges::add(std::string("Current") + part + "Metallic", 0.0f, 1.0f);
    }
    // Ride totals (km) and records (m, km/h).
    for (const char* k : {"DriveKM", "TotalDrive", "TotalDrift", "TotalJump"})
        PrefRanges::add(k, 0.0f, 1.0e7f, true);
    PrefRanges::add("BestJump", 0.0f, 1.0e5f, true);
    PrefRanges::add("TopSpeed", 0.0f, 1000.0f, true);
    // Car figures.
    PrefRanges::add("CurrentCarPointMultiplier", 0.0f, 100.0f);
    PrefRanges::add("CurrentCarAttraction", 0.0f, 1000.0f);
    PrefRanges::add("CurrentWeight", 0.0f, 100000.0f);
    PrefRanges::add("StockCarViewDistance", 0.0f, 1000.0f);
}

}  // namespace mc
