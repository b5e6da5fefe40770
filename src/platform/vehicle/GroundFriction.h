// GroundFriction: one entry of the vehicle controller's ground-friction table. A wheel on a
// surface whose physics material matches (by object or by name) takes the entry's stiffness,
// slip threshold and damping and shows its particles and plays its sound.
#pragma once
#include <memory>
#include <string>
#include "platform/core/Handle.h"

namespace mc {

class Node;
class PhysicsMaterial;

struct GroundFriction {
    std::string materialName;                   // PhysicsMaterial::materialName() to match
    std::shared_ptr<PhysicsMaterial> material;  // or the material itself
    float forwardStiffness = 1.0f;
    float sidewaysStiffness = 1.0f;
    float slip = 0.25f;         // sideways slip above which the wheel skids (marks, sound)
    float damp = 1.0f;          // suspension damper multiplier on this ground
    std::string particlesPath;  // template of the wheel particles ("" = none)
    std::string soundPath;      // clip of the rolling or skid sound ("" = default skid)
};

}  // namespace mc
