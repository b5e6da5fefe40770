// CityParams: reading the world's layout and placement JSON (nlohmann) with defaults.
#include "content/city/CityParams.h"
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace mc {

namespace {
using json = nlohmann::json;

Vec2 v2(const json& j, Vec2 d) {
    return j.is_array() && j.size() >= 2 ? Vec2{j[0].get<float>(), j[1].get<float>()} : d;
}
Vec3 v3(const json& j, Vec3 d) {
    return j.is_array() && j.size() >= 3
               ? Vec3{j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}
               : d;
}
template <class T>
void get(const json& j, const char* key, T& out) {
    if (j.is_object() && j.contains(key) && !j[key].is_null()) out = j[key].get<T>();
}
CityRect rect(const json& j, CityRect d) {
    if (!j.is_object()) return d;
    return {v2(j.value("min", json()), d.min), v2(j.value("max", json()), d.max)};
}
std::vector<CityPlaced> placedList(const json& j, const char* key, const char* idKey,
                                   const char* kindKey) {
    std::vector<CityPlaced> out;
    if (!j.is_object() || !j.contains(key) || !j[key].is_array()) return out;
    for (const json& e : j[key]) {
        CityPlaced p;
        if (e.is_array()) {
            p.position = v3(e, {});
        } else {
            if (idKey && e.contains(idKey)) p.id = e[idKey].get<std::string>();
            if (kindKey && e.contains(kindKey)) p.kind = e[kindKey].get<std::string>();
            p.position = v3(e.value("position", json()), {});
            p.size = v3(e.value("size", json()), {1, 1, 1});
            p.yaw = e.value("yaw", 0.0f);
        }
        out.push_back(std::move(p));
    }
    return out;
}
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::info("city: cannot read " + path + ", using built-in defaults");
        return {};
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

std::string CityParams::blockKind(int bx, int bz) const {
    for (size_t i = 0; i < specialBlockIndex.size(); ++i)
        if (specialBlockIndex[i] == std::pair{bx, bz}) return specialBlockKind[i];
    return "buildings";
}

CityParams CityParams::fromJsonText(const std::string& layoutText,
                                    const std::string& placementText) {
    CityParams p;
    json L = json::parse(layoutText, nullptr, false);
    if (L.is_object()) {
        get(L, "seed", p.seed);
        const json c = L.value("city", json::object());
        get(c, "blocksX", p.blocksX);
        get(c, "blocksZ", p.blocksZ);
        get(c, "blockPitch", p.blockPitch);
        get(c, "roadWidth", p.roadWidth);
        get(c, "sidewalk", p.sidewalk);
        get(c, "laneOffset", p.laneOffset);
        get(c, "speedLimit", p.speedLimit);
        get(c, "chunkBlocks", p.chunkBlocks);
        p.downtownHeight = v2(c.value("downtownHeight", json()), p.downtownHeight);
        p.midHeight = v2(c.value("midHeight", json()), p.midHeight);
        p.outskirtHeight = v2(c.value("outskirtHeight", json()), p.outskirtHeight);
        get(c, "lampSpacing", p.lampSpacing);
        get(c, "cashPerStreet", p.cashPerStreet);
        get(c, "cashGroup", p.cashGroup);
        if (c.contains("specialBlocks"))
            for (const json& b : c["specialBlocks"]) {
                Vec2 idx = v2(b.value("block", json()), {-1, -1});
                p.specialBlockIndex.push_back({static_cast<int>(idx.x), static_cast<int>(idx.y)});
                p.specialBlockKind.push_back(b.value("kind", std::string("buildings")));
            }
        const json z = L.value("zones", json::object());
        p.port = rect(z.value("port", json()), p.port);
        p.airport = rect(z.value("airport", json()), p.airport);
        p.offroad = rect(z.value("offroad", json()), p.offroad);
        if (z.contains("offroad")) {
            get(z["offroad"], "heightScale", p.offroadHeightScale);
            get(z["offroad"], "resolution", p.offroadResolution);
        }
        const json w = L.value("water", json::object());
        get(w, "level", p.waterLevel);
        p.water = rect(w, p.water);
        const json t = L.value("traffic", json::object());
        get(t, "maxCars", p.trafficMaxCars);
        get(t, "spawnMin", p.trafficSpawnMin);
        get(t, "spawnMax", p.trafficSpawnMax);
        get(t, "despawn", p.trafficDespawn);
    }
    // Guard the values the generator divides or loops by.
    p.blocksX = std::max(2, std::min(p.blocksX, 24));
    p.blocksZ = std::max(2, std::min(p.blocksZ, 24));
    p.blockPitch = std::max(40.0f, p.blockPitch);
    p.chunkBlocks = std::max(1, p.chunkBlocks);
    p.cashGroup = std::max(1, p.cashGroup);
    p.lampSpacing = std::max(8.0f, p.lampSpacing);
    p.offroadResolution = std::max(9, std::min(p.offroadResolution, 257));

    json P = json::parse(placementText, nullptr, false);
    if (P.is_object()) {
        if (P.contains("carStart")) {
            p.carStart.position = v3(P["carStart"].value("position", json()), p.carStart.position);
            p.carStart.yaw = P["carStart"].value("yaw", 0.0f);
        }
        p.shopEntrances = placedList(P, "shopEntrances", "scene", nullptr);
        p.diamonds = placedList(P, "diamonds", "id", nullptr);
        p.items = placedList(P, "items", "itemID", "itemType");
        p.speedBoosts = placedList(P, "speedBoosts", nullptr, nullptr);
        p.explosives = placedList(P, "explosives", nullptr, "tag");
        p.crates = placedList(P, "crates", nullptr, nullptr);
        p.ramps = placedList(P, "ramps", nullptr, nullptr);
        p.noGravityZones = placedList(P, "noGravityZones", nullptr, nullptr);
        p.cashBonusAreas = placedList(P, "cashBonusAreas", "name", nullptr);
        if (P.contains("cinematicCameras"))
            for (const json& c : P["cinematicCameras"]) p.cinematicCameras.push_back(v3(c, {}));
    }
    return p;
}

CityParams CityParams::load() {
    const std::string dir = Application::assetsFolder() + "/city/";
    return fromJsonText(readFile(dir + "layout.json"), readFile(dir + "placements.json"));
}

}  // namespace mc
