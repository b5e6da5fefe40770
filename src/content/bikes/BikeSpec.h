// BikeSpec: the data of one bike model as read from assets/bikes/<id>.json: identity, prices,
// stock look and performance (copied onto StockCarProperties), tuning of the vehicle controller,
// and the few dimensions the body generator works from. BikeCatalog loads and keeps them.
#pragma once
#include <string>
#include <vector>
#include "platform/core/Color.h"
#include "profile/StockCarData.h"

namespace mc {

class JsonReader;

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

// The stock fields (StockCarData: requiredLevel, price, stockColor ... headLensStrenght) and
// what only the generator and the controller use.
struct BikeSpec : StockCarData {
    std::string id;
    std::string name;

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
    // Parses one bike description; false (and out half read) when it is not one: not a JSON
    // object, or no three-character id. Every other field of the wrong type or out of its range
    // keeps its default, with one message naming the file, the field and the allowed range.
    static bool parseBike(const std::string& jsonText, BikeSpec& out);
    static bool parseBike(const JsonReader& reader, BikeSpec& out);
    // "#RRGGBB" or "#RRGGBBAA"; fallback for anything else.
    static Color parseColor(const std::string& text, Color fallback = Color::white());
    static const char* styleName(BikeStyle s);
};

}  // namespace mc
