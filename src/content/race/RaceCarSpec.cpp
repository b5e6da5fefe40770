// RaceCarSpec: reading the car file with checked values.
#include "content/race/RaceCarSpec.h"
#include "content/race/RaceJson.h"

namespace mc {

namespace {

const char* const kStyles[] = {"coupe", "prototype", "touring", "roadster"};

Color colourOf(const racejson::json& j, Color def) {
    const Vec3 v = racejson::vec3(j, {-1, -1, -1});
    if (v.x < 0 || v.y < 0 || v.z < 0 || v.x > 1 || v.y > 1 || v.z > 1) return def;
    return Color(v.x, v.y, v.z, 1);
}

}  // namespace

std::vector<RaceCarSpec> RaceCarSpec::load() {
    using namespace racejson;
    const json file = parseFile("race/cars.json");
    const json list = file.is_object() && file.contains("cars") && file["cars"].is_array()
                          ? file["cars"]
                          : json::array();
    std::vector<RaceCarSpec> cars(kCount);
    for (int i = 0; i < kCount; ++i) {
        RaceCarSpec& c = cars[i];
        json j = i < static_cast<int>(list.size()) ? list[i] : json::object();
        if (!j.is_object()) j = json::object();
        c.id = "Car" + std::to_string(i + 1);
        c.name = text(j, "name", c.id);
        c.style = text(j, "style", kStyles[i]);
        c.colour = colourOf(j.value("colour", json()), Color(0.8f, 0.2f + 0.2f * i, 0.2f, 1));
        c.accent = colourOf(j.value("accent", json()), Color::white());
        c.mass = number(j, "mass", c.mass, 600, 2500);
        if (j.contains("torque") && j["torque"].is_array())
            for (const json& k : j["torque"])
                if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number()) {
                    const float rpm = k[0].get<float>(), nm = k[1].get<float>();
                    if (rpm >= 0 && rpm <= 12000 && nm >= 0 && nm <= 2000 &&
                        (c.torque.keys.empty() || rpm > c.torque.keys.back().rpm))
                        c.torque.keys.push_back({rpm, nm});
                }
        if (c.torque.keys.empty()) c.torque.keys = {{1000, 200}, {3800, 300}, {5500, 250}};
        c.topSpeed = number(j, "topSpeed", c.topSpeed, 40, 300);
        c.frontalArea = number(j, "frontalArea", c.frontalArea, 0.5f, 5);
        c.coefDrag = number(j, "coefDrag", c.coefDrag, 0.05f, 2);
        c.brakeTorque = number(j, "brakeTorque", c.brakeTorque, 100, 5000);
        c.maximumTurn = number(j, "maximumTurn", c.maximumTurn, 5, 45);
        c.slipfactor = number(j, "slipfactor", c.slipfactor, 0.3f, 3);
        json ai = j.value("ai", json::object());
        if (!ai.is_object()) ai = json::object();
        c.cautiousMaxAngle = number(ai, "cautiousMaxAngle", c.cautiousMaxAngle, 5, 180);
        c.cautiousSpeedFactor = number(ai, "cautiousSpeedFactor", c.cautiousSpeedFactor, 0.01f, 1);
        c.steerSensitivity = number(ai, "steerSensitivity", c.steerSensitivity, 0.005f, 1);
        c.lateralWander = number(ai, "lateralWander", c.lateralWander, 0, 6);
    }
    return cars;
}

}  // namespace mc
