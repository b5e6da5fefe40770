// CityParams: reading the world's layout and placement JSON, every value checked against its
// range (a value out of range or of the wrong type keeps its default, with one log line).
#include "content/city/CityParams.h"
#include "platform/core/Application.h"
#include "platform/core/JsonReader.h"

namespace mc {

namespace {

// Bounds of the world's coordinates and sizes (metres).
constexpr float kWorld = 5000;
// Length limit passed for ids, kinds and special block names.
constexpr size_t kMaxName = 64;

// Reads into a copy and commits it only when both axes are valid, so a bad area never leaves a
// half-updated rectangle. A corner left out keeps its built-in value and is checked together with
// the other: for the port, min x = 900 alone fails against the default max x of 800.
void readRect(const JsonValue& j, CityRect& out) {
    if (!j.exists()) return;
    CityRect r = out;
    j.get("min", r.min, -kWorld, kWorld);
    j.get("max", r.max, -kWorld, kWorld);
    // The comparison is strict, so an area of zero width or depth is refused too.
    if (r.min.x < r.max.x && r.min.y < r.max.y)
        out = r;
    else
        j.problem("min must lie below max on both axes; using the built-in area");
}

// One placed object: [x, y, z] or {"position": [...], "size": [...], "yaw": deg, id, kind}.
CityPlaced readPlaced(const JsonValue& e, const char* idKey, const char* kindKey) {
    CityPlaced p;
    // The short form carries a position and nothing else: id and kind stay empty, size is 1 on all
    // axes and yaw is 0.
    if (e.isArray()) {
        e.read(p.position, -kWorld, kWorld);
        return p;
    }
    if (!e.isObject()) {
        e.problem("got " + e.describe() + ", allowed an object or a position; using the origin");
        return p;
    }
    // A null key means that this list has no such field, so nothing is read for it.
    if (idKey) e.get(idKey, p.id, kMaxName);
    if (kindKey) e.get(kindKey, p.kind, kMaxName);
    // The result is ignored, so an entry without a usable position is still returned, at the
    // default origin.
    e.require("position", p.position, -kWorld, kWorld);
    e.get("size", p.size, 0.01f, 1000.0f);
    e.get("yaw", p.yaw, -3600.0f, 3600.0f);
    return p;
}

// One output entry per JSON element, in file order. A malformed element becomes a default entry
// instead of being dropped.
std::vector<CityPlaced> placedList(const JsonValue& root, const char* key, const char* idKey,
                                   const char* kindKey) {
    std::vector<CityPlaced> out;
    for (const JsonValue& e : root.elements(key)) out.push_back(readPlaced(e, idKey, kindKey));
    return out;
}

void readLayout(const JsonValue& L, CityParams& p) {
    // ~uint64_t{0} is the largest 64-bit value, so the full range of seeds is accepted.
    L.get("seed", p.seed, uint64_t{0}, ~uint64_t{0});
    const JsonValue c = L.object("city");
    c.get("blocksX", p.blocksX, 2, 16);
    c.get("blocksZ", p.blocksZ, 2, 16);
    c.get("blockPitch", p.blockPitch, 60.0f, 200.0f);
    c.get("roadWidth", p.roadWidth, 4.0f, 30.0f);
    c.get("sidewalk", p.sidewalk, 0.0f, 8.0f);
    c.get("laneOffset", p.laneOffset, 0.5f, 15.0f);
    c.get("speedLimit", p.speedLimit, 1.0f, 60.0f);
    c.get("chunkBlocks", p.chunkBlocks, 1, 24);
    c.get("downtownHeight", p.downtownHeight, 1.0f, 200.0f);
    c.get("midHeight", p.midHeight, 1.0f, 200.0f);
    c.get("outskirtHeight", p.outskirtHeight, 1.0f, 200.0f);
    c.get("lampSpacing", p.lampSpacing, 8.0f, 500.0f);
    c.get("cashPerStreet", p.cashPerStreet, 0.0f, 1.0f);
    c.get("cashGroup", p.cashGroup, 1, 20);
    for (const JsonValue& b : c.elements("specialBlocks")) {
        Vec2 idx{-1, -1};
        // Indices go up to 15 because the grid has at most 16 blocks per axis. An entry without a
        // valid index is skipped before either list grows.
        if (!b.require("block", idx, 0.0f, 15.0f)) continue;
        std::string kind = "buildings";
        b.get("kind", kind, kMaxName);
        // Fractions are cut off, so 3.7 means block 3. Both lists must grow together, since
        // blockKind pairs them by position.
        p.specialBlockIndex.push_back({static_cast<int>(idx.x), static_cast<int>(idx.y)});
        p.specialBlockKind.push_back(kind);
    }
    const JsonValue z = L.object("zones");
    readRect(z.object("port"), p.port);
    readRect(z.object("airport"), p.airport);
    const JsonValue off = z.object("offroad");
    // The area's corners and the terrain settings below sit in the same JSON object, and so do the
    // water level and the water area.
    readRect(off, p.offroad);
    off.get("heightScale", p.offroadHeightScale, 0.0f, 200.0f);
    off.get("resolution", p.offroadResolution, 9, 257);
    const JsonValue w = L.object("water");
    w.get("level", p.waterLevel, -100.0f, 100.0f);
    readRect(w, p.water);
    const JsonValue t = L.object("traffic");
    t.get("maxCars", p.trafficMaxCars, 0, 64);
    t.get("spawnMin", p.trafficSpawnMin, 10.0f, 1000.0f);
    // The lower bound is the spawnMin just read, and despawn is bounded by spawnMax in turn, so
    // these three lines must keep their order. With spawnMin at 100, a spawnMax of 90 is out of
    // range.
    t.get("spawnMax", p.trafficSpawnMax, p.trafficSpawnMin, 1000.0f);
    t.get("despawn", p.trafficDespawn, p.trafficSpawnMax, 2000.0f);
}

void readPlacements(const JsonValue& P, CityParams& p) {
    // Without a carStart object the built-in start position and yaw remain.
    if (const JsonValue start = P.object("carStart"); start.exists()) {
        start.get("position", p.carStart.position, -kWorld, kWorld);
        start.get("yaw", p.carStart.yaw, -3600.0f, 3600.0f);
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
    for (const JsonValue& c : P.elements("cinematicCameras")) {
        Vec3 v;
        // Unlike the placed lists, a camera that can't be read is left out, so positions in this
        // list may differ from those in the file.
        if (c.read(v, -kWorld, kWorld)) p.cinematicCameras.push_back(v);
    }
}

}  // namespace

std::string CityParams::blockKind(int bx, int bz) const {
    // A linear search over a short list; when a block is listed twice, the first entry wins.
    // Blocks not listed are ordinary building blocks.
    for (size_t i = 0; i < specialBlockIndex.size(); ++i)
        if (specialBlockIndex[i] == std::pair{bx, bz}) return specialBlockKind[i];
    return "buildings";
}

CityParams CityParams::fromJsonText(const std::string& layoutText,
                                    const std::string& placementText) {
    return fromReaders(JsonReader("city/layout.json", layoutText),
                       JsonReader("city/placements.json", placementText));
}

// Both public loaders end here. The parameters start from the struct's defaults, and the two
// readers then write separate sets of fields on top.
CityParams CityParams::fromReaders(const JsonReader& layout, const JsonReader& placements) {
    CityParams p;
    readLayout(layout.root(), p);
    readPlacements(placements.root(), p);
    return p;
}

CityParams CityParams::load() {
    const std::string dir = Application::assetsFolder() + "/city/";
    return fromReaders(JsonReader::fromFile(dir + "layout.json", "city/layout.json"),
                       JsonReader::fromFile(dir + "placements.json", "city/placements.json"));
}

}  // namespace mc
