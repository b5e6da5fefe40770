// Reads the bike descriptions (assets/bikes/<id>.json) and the wheel catalogue
// (assets/bikes/wheels.json) once, on first use.
#include "content/bikes/BikeSpec.h"

#include <algorithm>
#include <filesystem>
#include "platform/core/Application.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

namespace mc {

namespace {

// loadCatalog fills this once and every public accessor hands out references into it, so the lists
// must not change afterwards.
struct Catalog {
    std::vector<BikeSpec> bikes;
    std::vector<RimEntry> rims;
    std::vector<BikePartEntry> tires;
};

// Also caps the rim and bike style texts, not just display names.
constexpr size_t kMaxName = 64;
constexpr size_t kMaxPartNo = 8;
constexpr int kMaxPrice = 100000000;

// "#RRGGBB" or "#RRGGBBAA".
void readColor(const JsonValue& j, const char* key, Color& out) {
    const JsonValue v = j.field(key);
    if (!v.exists()) return;
    std::string text;
    // A parsed channel lies between 0 and 1, so a negative red can only mean that parseColor gave
    // this fallback back.
    const Color none{-1, -1, -1, -1};
    if (v.raw() && v.read(text, 9, JsonNeed::Optional)) {
        Color c = BikeCatalog::parseColor(text, none);
        if (c.r >= 0) {
            out = c;
            return;
        }
    }
    // Wrong types and malformed texts both end here with out untouched, so the caller's default
    // colour stays.
    v.problem("got " + v.describe() +
              ", allowed a colour \"#RRGGBB\" or \"#RRGGBBAA\"; using the stock colour");
}

// One stock field, by its type (ranges from StockCarData's field list).
void readStock(const JsonValue& j, const char* key, int& out, int lo, int hi) {
    // The overloads share one name and argument list so that the field macro in parseBike can call
    // readStock for every field and let the member's type choose the reader.
    j.get(key, out, lo, hi);
}
void readStock(const JsonValue& j, const char* key, float& out, float lo, float hi) {
    j.get(key, out, lo, hi);
}
void readStock(const JsonValue& j, const char* key, bool& out, int, int) { j.get(key, out); }
// For text the upper bound serves as the maximum length and the lower one is ignored.
void readStock(const JsonValue& j, const char* key, std::string& out, int, int maxLength) {
    j.get(key, out, size_t(maxLength));
}
void readStock(const JsonValue& j, const char* key, Color& out, int, int) {
    readColor(j, key, out);
}

BikePartEntry readPart(const JsonValue& j) {
    BikePartEntry e;
    j.require("partNo", e.partNo, kMaxPartNo);
    j.get("name", e.name, kMaxName);
    j.get("price", e.price, 0, kMaxPrice);
    return e;
}

// Keeps the file's order; a bad element costs only itself, not the rest of the list.
std::vector<BikePartEntry> readParts(const JsonValue& j, const char* key) {
    std::vector<BikePartEntry> out;
    for (const JsonValue& e : j.elements(key)) {
        if (e.isObject())
            out.push_back(readPart(e));
        else
            e.problem("got " + e.describe() + ", allowed an object; left out");
    }
    return out;
}

// The match is exact and case-sensitive. On false, out is untouched, which is how parseBike falls
// back to the default naked. A new style needs an entry here and in styleName.
bool styleFrom(const std::string& s, BikeStyle& out) {
    static const std::pair<const char*, BikeStyle> names[] = {
        {"naked", BikeStyle::Naked},         {"cross", BikeStyle::Cross},
        {"scooter", BikeStyle::Scooter},     {"sport", BikeStyle::Sport},
        {"cruiser", BikeStyle::Cruiser},     {"touring", BikeStyle::Touring},
        {"supermoto", BikeStyle::Supermoto}, {"cafe", BikeStyle::Cafe}};
    for (auto& [n, v] : names)
        if (s == n) {
            out = v;
            return true;
        }
    return false;
}

void readLook(const JsonValue& l, BikeLook& look) {
    l.get("wheelbase", look.wheelbase, 0.5f, 3.0f);
    l.get("frontWheelRadius", look.frontWheelRadius, 0.1f, 1.0f);
    l.get("rearWheelRadius", look.rearWheelRadius, 0.1f, 1.0f);
    l.get("frontTireWidth", look.frontTireWidth, 0.02f, 0.6f);
    l.get("rearTireWidth", look.rearTireWidth, 0.02f, 0.6f);
    l.get("seatHeight", look.seatHeight, 0.3f, 2.0f);
    l.get("rake", look.rake, 0.0f, 60.0f);
    readColor(l, "frameColor", look.frameColor);
    readColor(l, "seatColor", look.seatColor);
    readColor(l, "accentColor", look.accentColor);
}

Catalog loadCatalog() {
    Catalog c;
    namespace fs = std::filesystem;
    fs::path dir = fs::path(Application::assetsFolder()) / "bikes";
    // With an error code these filesystem calls report failure through their result instead of
    // throwing: a folder that can't be opened yields an empty loop.
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Log::info("bikes: no bike data folder " + dir.string());
        return c;
    }
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        const fs::path& p = entry.path();
        // The wheel catalogue shares the folder but has no bike id, so parsing it as a bike would
        // only log a false problem.
        if (p.extension() != ".json" || p.stem() == "wheels") continue;
        // Fresh for each file, because a failed or sparse description would otherwise leak its
        // values into the next bike.
        BikeSpec spec;
        const std::string shown = "bikes/" + p.filename().string();
        // A file that is no description says so once (the reader's message) and is left out.
        if (BikeCatalog::parseBike(JsonReader::fromFile(p.string(), shown, "the bike is left out"),
                                   spec))
            c.bikes.push_back(std::move(spec));
    }
    // Directory order is unspecified; sorting gives the same list on every platform.
    std::sort(c.bikes.begin(), c.bikes.end(),
              [](const BikeSpec& a, const BikeSpec& b) { return a.id < b.id; });

    const JsonReader wheels =
        JsonReader::fromFile((dir / "wheels.json").string(), "bikes/wheels.json");
    for (const JsonValue& r : wheels.root().elements("rims")) {
        if (!r.isObject()) {
            r.problem("got " + r.describe() + ", allowed an object; left out");
            continue;
        }
        // Rims carry a style besides the part fields, so they can't go through readParts as the
        // tires do.
        RimEntry e{readPart(r), {}};
        r.get("style", e.style, kMaxName);
        c.rims.push_back(e);
    }
    c.tires = readParts(wheels.root(), "tires");
    return c;
}

// The function-local static loads on the first call from any accessor, and C++ guarantees a single
// initialisation even with several threads. Later changes to the files are not picked up.
const Catalog& catalog() {
    static const Catalog c = loadCatalog();
    return c;
}

}  // namespace

const std::vector<BikeSpec>& BikeCatalog::bikes() { return catalog().bikes; }
const std::vector<RimEntry>& BikeCatalog::rims() { return catalog().rims; }
const std::vector<BikePartEntry>& BikeCatalog::tires() { return catalog().tires; }

// The pointer leads into the static catalogue, so callers may keep it but don't own it; an unknown
// id gives null.
const BikeSpec* BikeCatalog::find(const std::string& id) {
    for (auto& b : bikes())
        if (b.id == id) return &b;
    return nullptr;
}

Color BikeCatalog::parseColor(const std::string& text, Color fallback) {
    // The length is tested first, so an empty text never reaches the '#' check.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return fallback;
    auto hexDigit = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    // Alpha starts at 1, so the six-digit form comes out opaque.
    float v[4] = {0, 0, 0, 1};
    // Length 7 gives three channels, length 9 four. Channel i takes characters 1+2i and 2+2i, so
    // blue (i = 2) reads 5 and 6.
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        int hi = hexDigit(text[1 + 2 * i]), lo = hexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return fallback;
        // For "#FF8000", FF is 15*16+15 = 255, giving 1.0, and 80 is 8*16+0 = 128, giving about
        // 0.502.
        v[i] = (hi * 16 + lo) / 255.0f;
    }
    return {v[0], v[1], v[2], v[3]};
}

bool BikeCatalog::parseBike(const std::string& jsonText, BikeSpec& s) {
    return parseBike(JsonReader("bike description", jsonText, "the bike is left out"), s);
}

bool BikeCatalog::parseBike(const JsonReader& reader, BikeSpec& s) {
    const JsonValue j = reader.root();
    if (!reader.parsed()) return false;
    const JsonValue id = j.field("id");
    // Checked before any other field, so a file that is left out logs no further field messages.
    if (!id.isText(3)) {
        id.problem((id.exists() ? "got " + id.describe() : std::string("missing")) +
                   ", allowed a text of 3 characters; the bike is left out");
        return false;
    }
    id.read(s.id, 3);
    j.get("name", s.name, kMaxName);
// The member name doubles as the JSON key: price expands to readStock(j, "price", s.price, lo,
// hi). Renaming a member therefore changes the file format. The type and default arguments go
// unused, since s already holds its defaults.
#define MC_READ_STOCK(type, name, def, lo, hi) readStock(j, #name, s.name, lo, hi);
    MC_STOCK_CAR_FIELDS(MC_READ_STOCK)
#undef MC_READ_STOCK
    j.get("headLightSteer", s.headLightSteer);
    j.get("skidAudioPitch", s.skidAudioPitch, 0.1f, 5.0f);
    j.get("steerAngle", s.steerAngle, 1.0f, 80.0f);
    // BikeTemplateBuilder takes the idle speed as the larger of 900 and 12% of this, so the lower
    // bound of 1000 keeps idle below the maximum.
    j.get("maxEngineRPM", s.maxEngineRPM, 1000.0f, 30000.0f);
    // The template builder turns these two into a pitch per level, base + perLevel * level for
    // levels 0 to 20; the defaults run from 1.4 to 1.8.
    const JsonValue pitch = j.object("enginePitch");
    pitch.get("base", s.enginePitchBase, 0.1f, 5.0f);
    pitch.get("perLevel", s.enginePitchPerLevel, 0.0f, 1.0f);
    std::string style;
    // styleFrom runs only when get succeeds, so this message is for a text that names no known
    // style.
    if (j.get("style", style, kMaxName) && !styleFrom(style, s.look.style))
        j.field("style").problem("got " + j.field("style").describe() +
                                 ", allowed naked, cross, scooter, sport, cruiser, touring, "
                                 "supermoto or cafe; using naked");
    readLook(j.object("look"), s.look);
    s.spoilers = readParts(j, "spoilers");
    s.hoods = readParts(j, "hoods");
    return true;
}

// The reverse of styleFrom; the spellings must agree for a name to survive the round trip.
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
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new style lacks a case.
    return "naked";
}

}  // namespace mc
