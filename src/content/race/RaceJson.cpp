// RaceJson: file reading and checked field access for the race content.
#include "content/race/RaceJson.h"
#include <cmath>
#include <fstream>
#include <sstream>
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace mc::racejson {

// Reads JSON so that bad input falls back to defaults and does not stop the race. A file that
// cannot be read or parsed becomes a null value, for which the field readers return the caller's
// default.
json parseFile(const std::string& rel) {
    std::ifstream in(Application::assetsFolder() + "/" + rel, std::ios::binary);
    if (!in) {
        Log::info("race: cannot read " + rel + ", using built-in defaults");
        return json();
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // The false turns exceptions off, so a syntax error shows up as a discarded value.
    json j = json::parse(ss.str(), nullptr, false);
    if (j.is_discarded()) {
        Log::info("race: " + rel + " is not valid JSON, using built-in defaults");
        return json();
    }
    return j;
}

float number(const json& j, const char* key, float def, float lo, float hi) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_number()) return def;
    const float v = j[key].get<float>();
    // Out of range means the default, not the nearest limit.
    return std::isfinite(v) && v >= lo && v <= hi ? v : def;
}

std::string text(const json& j, const char* key, const std::string& def) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_string()) return def;
    return j[key].get<std::string>();
}

Vec3 vec3(const json& j, Vec3 def) {
    if (!j.is_array() || j.size() < 3) return def;
    Vec3 v;
    for (int i = 0; i < 3; ++i) {
        // One bad component rejects the whole vector; elements after the third are ignored.
        if (!j[i].is_number()) return def;
        v[i] = j[i].get<float>();
        if (!std::isfinite(v[i]) || std::fabs(v[i]) > 1e5f) return def;
    }
    return v;
}

}  // namespace mc::racejson
