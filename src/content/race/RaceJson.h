// RaceJson: tolerant reading of the race content files: a value of the wrong kind or out of its
// range reads as the given default (content files never abort the game).
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include "platform/core/Vec.h"

namespace mc::racejson {

using json = nlohmann::json;

json parseFile(const std::string& assetsRelativePath);  // null json when unreadable (logged)
float number(const json& j, const char* key, float def, float lo, float hi);
std::string text(const json& j, const char* key, const std::string& def);
Vec3 vec3(const json& j, Vec3 def);

}  // namespace mc::racejson
