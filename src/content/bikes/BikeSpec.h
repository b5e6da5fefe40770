// BikeSpec: the data of one bike model as read from assets/bikes/<id>.json: identity, prices,
// stock look and performance (copied onto StockCarProperties), tuning of the vehicle controller,
// and the few dimensions the body generator works from. BikeCatalog loads and keeps them.
#pragma once
#include <string>
#include <vector>
#include "platform/core/Color.h"

namespace mc {

enum class BikeStyle { Naked, Cross, Scooter, Sport, Cruiser, Touring, Supermoto, Cafe };

struct BikePartEntry {
    std::string partNo;
    std::string name;
    int price = 0;
};

// Dimensions and trim colours of the body (metres; the bike faces +z, y is up).
struct BikeLook {
    BikeStyle style = BikeStyle::Naked;
    float wheelbase = 1.4f;
    float frontWheelRadius = 0.31f;
    float rearWheelRadius = 0.31f;
    float frontTireWidth = 0.12f;
    float rearTireWidth = 0.16f;
    float seatHeight = 0.8f;
    float rake = 25;  // fork angle from vertical, degrees
    Color frameColor;
    Color seatColor;
    Color accentColor;
};

struct BikeSpec {
    std::string id;
    std::string name;
    int requiredLevel = 1;
    int price = 0;
    bool diamondPrice = false;
    Color stockColor;
    float stockBodySoftness = 0.97f;
    Color stockRimColor;
    std::string stockTireSizeID = "040";
    std::string stockTireType = "Standard";
    std::string stockRimID = "010";
    bool crossBike = false;
    float stockTorque = 0, stockTopSpeed = 0, stockHandling = 0, stockTireTime = 0,
          stockDurability = 0;
    std::string stockTransmissionType;
    float stockGearDelay = 0, stockAccelerationMenu = 0, stockTopSpeedMenu = 0,
          stockHandlingMenu = 0;
    int electricLevel = 0;
    float stockRimMetallic = 0, stockRimSoftness = 0;
    Color stockWindowColor;
    std::string stockBuildType;
    float stockCamber = 0, stockSuspensionHeight = 0, stockCarAttraction = 0,
          stockLevelPointMultiplier = 1;
    Color stockFrontLightColor, stockRearLightColor;
    float stockCarViewDistance = 0;
    Color stockCaliperColor;
    float stockOffroadAbility = 1, aerodynamicMultiplier = 1;
    std::string carType, fuelType;
    float weight = 150;
    float headLensStrenght = 1;

    // Per-car options and controller tuning.
    bool headLightSteer = true;
    float enginePitchBase = 1.4f;
    float enginePitchPerLevel = 0.02f;
    float skidAudioPitch = 1;
    float steerAngle = 30;
    float maxEngineRPM = 9000;

    BikeLook look;
    std::vector<BikePartEntry> spoilers;
    std::vector<BikePartEntry> hoods;
};

struct RimEntry {
    BikePartEntry part;
    std::string style;  // spoke pattern of the generator
};

class BikeCatalog {
public:
    // Every bike of assets/bikes, sorted by id (loaded once; empty when the folder is missing).
    static const std::vector<BikeSpec>& bikes();
    static const BikeSpec* find(const std::string& id);
    static const std::vector<RimEntry>& rims();
    static const std::vector<BikePartEntry>& tires();
    // Parses one bike description (JSON text); false when the text is not a valid description.
    static bool parseBike(const std::string& jsonText, BikeSpec& out);
    // "#RRGGBB" or "#RRGGBBAA"; fallback for anything else.
    static Color parseColor(const std::string& text, Color fallback = Color::white());
    static const char* styleName(BikeStyle s);
};

}  // namespace mc
