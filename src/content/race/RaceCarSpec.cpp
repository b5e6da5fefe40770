// RaceCarSpec: reading the car file through the JSON reader, every value ranged.
#include "content/race/RaceCarSpec.h"
#include "platform/core/Application.h"
#include "platform/core/JsonReader.h"

namespace mc {

namespace {

// Turns the car file into a fixed set of specs in which each field has a usable value. load() goes
// through the cars by position, fills in defaults first and then lets the file overwrite them
// field by field within set ranges. The two helpers handle what a single ranged read cannot:
// colours and the torque curve. The styles here are the defaults by position.
const char* const kStyles[] = {"coupe", "prototype", "touring", "roadster"};
constexpr size_t kMaxName = 64;

// [r, g, b] in 0..1.
void readColour(const JsonValue& j, const char* key, Color& out) {
    // Starts from the present colour, so a failed read leaves the default; alpha is always 1.
    Vec3 v{out.r, out.g, out.b};
    if (j.get(key, v, 0.0f, 1.0f)) out = Color(v.x, v.y, v.z, 1);
}

// Keys [rpm, N*m] with rising rpm; a key out of range or out of order is left out (logged).
void readTorque(const JsonValue& j, TorqueCurve& curve) {
    for (const JsonValue& k : j.elements("torque")) {
        const std::vector<JsonValue> pair = k.elements();
        float rpm = 0, nm = 0;
        if (pair.size() != 2) {
            k.problem("got " + k.describe() + ", allowed [rpm, N*m]; left out");
            continue;
        }
        if (!pair[0].read(rpm, 0.0f, 12000.0f) || !pair[1].read(nm, 0.0f, 2000.0f)) continue;
        // An equal rpm is refused too: of keys at 1000, 3000 and 3000 only the first two stay.
        if (!curve.keys.empty() && rpm <= curve.keys.back().rpm) {
            k.problem("rpm not above the previous key's; left out");
            continue;
        }
        curve.keys.push_back({rpm, nm});
    }
}

}  // namespace

std::vector<RaceCarSpec> RaceCarSpec::load() {
    const JsonReader r =
        JsonReader::fromFile(Application::assetsFolder() + "/race/cars.json", "race/cars.json");
    const std::vector<JsonValue> list = r.root().elements("cars");
    std::vector<RaceCarSpec> cars(kCount);
    // Entries beyond kCount are ignored.
    for (int i = 0; i < kCount; ++i) {
        RaceCarSpec& c = cars[i];
        c.id = "Car" + std::to_string(i + 1);
        c.name = c.id;
        c.style = kStyles[i];
        // Green rises with the index (0.2, 0.4, 0.6, 0.8), so cars without a colour can still be
        // told apart.
        c.colour = Color(0.8f, 0.2f + 0.2f * i, 0.2f, 1);
        c.accent = Color::white();
        if (i >= static_cast<int>(list.size())) {
            c.torque.keys = {{1000, 200}, {3800, 300}, {5500, 250}};
            continue;
        }
        const JsonValue& j = list[i];
        if (!j.isObject()) j.problem("got " + j.describe() + ", allowed an object; using defaults");
        j.get("name", c.name, kMaxName);
        j.get("style", c.style, kMaxName);
        readColour(j, "colour", c.colour);
        readColour(j, "accent", c.accent);
        j.get("mass", c.mass, 600.0f, 2500.0f);
        readTorque(j, c.torque);
        // Covers a missing list as well as one whose keys were all rejected, so the engine never
        // gets an empty curve.
        if (c.torque.keys.empty()) c.torque.keys = {{1000, 200}, {3800, 300}, {5500, 250}};
        j.get("topSpeed", c.topSpeed, 40.0f, 300.0f);
        j.get("frontalArea", c.frontalArea, 0.5f, 5.0f);
        j.get("coefDrag", c.coefDrag, 0.05f, 2.0f);
        j.get("brakeTorque", c.brakeTorque, 100.0f, 5000.0f);
        j.get("maximumTurn", c.maximumTurn, 5.0f, 45.0f);
        j.get("slipfactor", c.slipfactor, 0.3f, 3.0f);
        const JsonValue ai = j.object("ai");
        ai.get("cautiousMaxAngle", c.cautiousMaxAngle, 5.0f, 180.0f);
        ai.get("cautiousSpeedFactor", c.cautiousSpeedFactor, 0.01f, 1.0f);
        ai.get("steerSensitivity", c.steerSensitivity, 0.005f, 1.0f);
        ai.get("lateralWander", c.lateralWander, 0.0f, 6.0f);
    }
    return cars;
}

}  // namespace mc
