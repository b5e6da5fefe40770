// Reads the bike descriptions (assets/bikes/<id>.json) and the wheel catalogue
// (assets/bikes/wheels.json) once, on first use.
#include "content/bikes/BikeSpec.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace mc {

namespace {

using json = nlohmann::json;

struct Catalog {
    std::vector<BikeSpec> bikes;
    std::vector<RimEntry> rims;
    std::vector<BikePartEntry> tires;
};

std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

template <class T>
void get(const json& j, const char* key, T& out) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) out = it->get<T>();
}

void getColor(const json& j, const char* key, Color& out) {
    if (auto it = j.find(key); it != j.end() && it->is_string())
        out = BikeCatalog::parseColor(it->get<std::string>(), out);
}

BikePartEntry readPart(const json& j) {
    BikePartEntry e;
    get(j, "partNo", e.partNo);
    get(j, "name", e.name);
    get(j, "price", e.price);
    return e;
}

std::vector<BikePartEntry> readParts(const json& j, const char* key) {
    std::vector<BikePartEntry> out;
    if (auto it = j.find(key); it != j.end() && it->is_array())
        for (auto& e : *it)
            if (e.is_object()) out.push_back(readPart(e));
    return out;
}

BikeStyle styleFrom(const std::string& s) {
    static const std::pair<const char*, BikeStyle> names[] = {
        {"naked", BikeStyle::Naked},         {"cross", BikeStyle::Cross},
        {"scooter", BikeStyle::Scooter},     {"sport", BikeStyle::Sport},
        {"cruiser", BikeStyle::Cruiser},     {"touring", BikeStyle::Touring},
        {"supermoto", BikeStyle::Supermoto}, {"cafe", BikeStyle::Cafe}};
    for (auto& [n, v] : names)
        if (s == n) return v;
    return BikeStyle::Naked;
}

Catalog loadCatalog() {
    Catalog c;
    namespace fs = std::filesystem;
    fs::path dir = fs::path(Application::assetsFolder()) / "bikes";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Log::info("bikes: no bike data folder " + dir.string());
        return c;
    }
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        const fs::path& p = entry.path();
        if (p.extension() != ".json" || p.stem() == "wheels") continue;
        BikeSpec spec;
        if (BikeCatalog::parseBike(readText(p), spec))
            c.bikes.push_back(std::move(spec));
        else
            Log::info("bikes: unreadable bike description " + p.filename().string());
    }
    std::sort(c.bikes.begin(), c.bikes.end(),
              [](const BikeSpec& a, const BikeSpec& b) { return a.id < b.id; });

    json w = json::parse(readText(dir / "wheels.json"), nullptr, false);
    if (w.is_object()) {
        if (auto it = w.find("rims"); it != w.end() && it->is_array())
            for (auto& r : *it) {
                if (!r.is_object()) continue;
                RimEntry e{readPart(r), {}};
                get(r, "style", e.style);
                c.rims.push_back(e);
            }
        c.tires = readParts(w, "tires");
    }
    return c;
}

const Catalog& catalog() {
    static const Catalog c = loadCatalog();
    return c;
}

}  // namespace

const std::vector<BikeSpec>& BikeCatalog::bikes() { return catalog().bikes; }
const std::vector<RimEntry>& BikeCatalog::rims() { return catalog().rims; }
const std::vector<BikePartEntry>& BikeCatalog::tires() { return catalog().tires; }

const BikeSpec* BikeCatalog::find(const std::string& id) {
    for (auto& b : bikes())
        if (b.id == id) return &b;
    return nullptr;
}

Color BikeCatalog::parseColor(const std::string& text, Color fallback) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return fallback;
    auto hexDigit = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    float v[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        int hi = hexDigit(text[1 + 2 * i]), lo = hexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return fallback;
        v[i] = (hi * 16 + lo) / 255.0f;
    }
    return {v[0], v[1], v[2], v[3]};
}

bool BikeCatalog::parseBike(const std::string& jsonText, BikeSpec& s) {
    json j = json::parse(jsonText, nullptr, false);
    if (!j.is_object()) return false;
    try {
        get(j, "id", s.id);
        if (s.id.size() != 3) return false;
        get(j, "name", s.name);
        get(j, "requiredLevel", s.requiredLevel);
        get(j, "price", s.price);
        get(j, "diamondPrice", s.diamondPrice);
        getColor(j, "stockColor", s.stockColor);
        get(j, "stockBodySoftness", s.stockBodySoftness);
        getColor(j, "stockRimColor", s.stockRimColor);
        get(j, "stockTireSizeID", s.stockTireSizeID);
        get(j, "stockTireType", s.stockTireType);
        get(j, "stockRimID", s.stockRimID);
        get(j, "crossBike", s.crossBike);
        get(j, "stockTorque", s.stockTorque);
        get(j, "stockTopSpeed", s.stockTopSpeed);
        get(j, "stockHandling", s.stockHandling);
        get(j, "stockTireTime", s.stockTireTime);
        get(j, "stockDurability", s.stockDurability);
        get(j, "stockTransmissionType", s.stockTransmissionType);
        get(j, "stockGearDelay", s.stockGearDelay);
        get(j, "stockAccelerationMenu", s.stockAccelerationMenu);
        get(j, "stockTopSpeedMenu", s.stockTopSpeedMenu);
        get(j, "stockHandlingMenu", s.stockHandlingMenu);
        get(j, "electricLevel", s.electricLevel);
        get(j, "stockRimMetallic", s.stockRimMetallic);
        get(j, "stockRimSoftness", s.stockRimSoftness);
        getColor(j, "stockWindowColor", s.stockWindowColor);
        get(j, "stockBuildType", s.stockBuildType);
        get(j, "stockCamber", s.stockCamber);
        get(j, "stockSuspensionHeight", s.stockSuspensionHeight);
        get(j, "stockCarAttraction", s.stockCarAttraction);
        get(j, "stockLevelPointMultiplier", s.stockLevelPointMultiplier);
        getColor(j, "stockFrontLightColor", s.stockFrontLightColor);
        getColor(j, "stockRearLightColor", s.stockRearLightColor);
        get(j, "stockCarViewDistance", s.stockCarViewDistance);
        getColor(j, "stockCaliperColor", s.stockCaliperColor);
        get(j, "stockOffroadAbility", s.stockOffroadAbility);
        get(j, "aerodynamicMultiplier", s.aerodynamicMultiplier);
        get(j, "carType", s.carType);
        get(j, "fuelType", s.fuelType);
        get(j, "weight", s.weight);
        get(j, "headLensStrenght", s.headLensStrenght);
        get(j, "headLightSteer", s.headLightSteer);
        get(j, "skidAudioPitch", s.skidAudioPitch);
        get(j, "steerAngle", s.steerAngle);
        get(j, "maxEngineRPM", s.maxEngineRPM);
        if (auto it = j.find("enginePitch"); it != j.end() && it->is_object()) {
            get(*it, "base", s.enginePitchBase);
            get(*it, "perLevel", s.enginePitchPerLevel);
        }
        if (auto it = j.find("look"); it != j.end() && it->is_object()) {
            const json& l = *it;
            std::string style;
            get(j, "style", style);
            s.look.style = styleFrom(style);
            get(l, "wheelbase", s.look.wheelbase);
            get(l, "frontWheelRadius", s.look.frontWheelRadius);
            get(l, "rearWheelRadius", s.look.rearWheelRadius);
            get(l, "frontTireWidth", s.look.frontTireWidth);
            get(l, "rearTireWidth", s.look.rearTireWidth);
            get(l, "seatHeight", s.look.seatHeight);
            get(l, "rake", s.look.rake);
            getColor(l, "frameColor", s.look.frameColor);
            getColor(l, "seatColor", s.look.seatColor);
            getColor(l, "accentColor", s.look.accentColor);
        }
        s.spoilers = readParts(j, "spoilers");
        s.hoods = readParts(j, "hoods");
    } catch (const json::exception&) {
        return false;  // a field of the wrong kind
    }
    return true;
}

const char* BikeCatalog::styleName(BikeStyle s) {
    switch (s) {
        case BikeStyle::Naked:
            return "naked";
        case BikeStyle::Cross:
            return "cross";
        case BikeStyle::Scooter:
            return "scooter";
        case BikeStyle::Sport:
            return "sport";
        case BikeStyle::Cruiser:
            return "cruiser";
        case BikeStyle::Touring:
            return "touring";
        case BikeStyle::Supermoto:
            return "supermoto";
        case BikeStyle::Cafe:
            return "cafe";
    }
    return "naked";
}

}  // namespace mc
