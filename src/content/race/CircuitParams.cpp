// CircuitParams: reading the circuit file with checked values.
#include "content/race/CircuitParams.h"
#include <cmath>
#include "content/race/RaceJson.h"

namespace mc {

CircuitParams CircuitParams::load() {
    using namespace racejson;
    CircuitParams p;
    const json j = parseFile("race/circuit.json");
    p.trackWidth = number(j, "trackWidth", p.trackWidth, 6, 40);
    p.kerbWidth = number(j, "kerbWidth", p.kerbWidth, 0, 5);
    p.runoffStraight = number(j, "runoffStraight", p.runoffStraight, 2, 60);
    p.runoffCorner = number(j, "runoffCorner", p.runoffCorner, 2, 80);
    p.barrierHeight = number(j, "barrierHeight", p.barrierHeight, 0.3f, 5);
    p.gridSlots = static_cast<int>(number(j, "gridSlots", float(p.gridSlots), 4, 4));
    p.gridFirst = number(j, "gridFirst", p.gridFirst, 2, 100);
    p.gridSpacing = number(j, "gridSpacing", p.gridSpacing, 5, 40);
    p.gridStagger = number(j, "gridStagger", p.gridStagger, 0, p.trackWidth * 0.4f);
    p.pitWallFrom = number(j, "pitWallFrom", p.pitWallFrom, -1000, 0);
    p.pitWallTo = number(j, "pitWallTo", p.pitWallTo, 0, 1000);
    p.hour = number(j, "hour", p.hour, 7, 17);
    if (j.is_object() && j.contains("waypoints") && j["waypoints"].is_array())
        for (const json& w : j["waypoints"]) p.waypoints.push_back(vec3(w, {}));
    if (p.waypoints.size() < 3) {
        // A plain oval of the lap length, so the race still runs.
        p.waypoints.clear();
        const float r = 1860.0f / (2 * 3.14159265f);
        for (int i = 0; i < 48; ++i) {
            const float a = i * 2 * 3.14159265f / 48;
            p.waypoints.push_back({r * std::sin(a), 0, -r * std::cos(a)});
        }
    }
    return p;
}

}  // namespace mc
