// CircuitParams: reading the circuit file through the JSON reader, every value ranged.
#include "content/race/CircuitParams.h"
#include <cmath>
#include "platform/core/Application.h"
#include "platform/core/JsonReader.h"

namespace mc {

namespace {
// Fills a struct that already holds the header's defaults with values from the circuit's JSON
// file, passing a permitted range with each one. Waypoints are gathered one by one, and with fewer
// than three usable points a generated ring replaces them.
constexpr float kWorld = 100000;  // metres, any coordinate of the circuit
}

CircuitParams CircuitParams::load() {
    CircuitParams p;
    const JsonReader r = JsonReader::fromFile(Application::assetsFolder() + "/race/circuit.json",
                                              "race/circuit.json");
    const JsonValue j = r.root();
    j.get("trackWidth", p.trackWidth, 6.0f, 40.0f);
    j.get("kerbWidth", p.kerbWidth, 0.0f, 5.0f);
    j.get("runoffStraight", p.runoffStraight, 2.0f, 60.0f);
    j.get("runoffCorner", p.runoffCorner, 2.0f, 80.0f);
    j.get("barrierHeight", p.barrierHeight, 0.3f, 5.0f);
    j.get("gridSlots", p.gridSlots, 4, 4);
    j.get("gridFirst", p.gridFirst, 2.0f, 100.0f);
    j.get("gridSpacing", p.gridSpacing, 5.0f, 40.0f);
    // The limit depends on trackWidth, so the width must be read first: 14 m allows 5.6 m of
    // stagger, inside the 7 m half width.
    j.get("gridStagger", p.gridStagger, 0.0f, p.trackWidth * 0.4f);
    // The two ranges meet at 0, so the wall's extent always includes the start line.
    j.get("pitWallFrom", p.pitWallFrom, -1000.0f, 0.0f);
    j.get("pitWallTo", p.pitWallTo, 0.0f, 1000.0f);
    j.get("hour", p.hour, 7.0f, 17.0f);
    for (const JsonValue& w : j.elements("waypoints")) {
        Vec3 v;
        if (w.read(v, -kWorld, kWorld)) p.waypoints.push_back(v);
    }
    if (p.waypoints.size() < 3) {
        if (j.has("waypoints"))
            j.field("waypoints").problem("fewer than 3 usable points; using a plain oval");
        // A plain oval of the lap length, so the race still runs.
        p.waypoints.clear();
        // Radius from circumference: 1860 / 2π is about 296 m.
        const float r = 1860.0f / (2 * 3.14159265f);
        for (int i = 0; i < 48; ++i) {
            const float a = i * 2 * 3.14159265f / 48;
            p.waypoints.push_back({r * std::sin(a), 0, -r * std::cos(a)});
        }
    }
    return p;
}

}  // namespace mc
