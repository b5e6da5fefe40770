// CityZone: marks the root of a world zone ("city", "port", "airport", "offroad") or of a
// connection piece between two zones ("connection"), with its ground rectangle (x/z, metres).
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class CityZone final : public Component {
    MC_COMPONENT(CityZone)
public:
    std::string zoneName;
    Vec2 boundsMin, boundsMax;
    bool contains(Vec3 p) const {
        return p.x >= boundsMin.x && p.x <= boundsMax.x && p.z >= boundsMin.y && p.z <= boundsMax.y;
    }
};

}  // namespace mc
