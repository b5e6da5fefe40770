// PreviewViewpoints: frames a zone's ground rectangle from a raised corner.
#include "content/city/PreviewViewpoints.h"
#include <algorithm>
#include "content/city/CityZone.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace mc {

void PreviewViewpoints::ShowOverview() {
    transform().setPosition(overviewPosition);
    transform().lookAt(overviewTarget);
}

void PreviewViewpoints::ShowZone(std::string zone) {
    for (CityZone* z : Node::findObjectsOfType<CityZone>()) {
        if (z->zoneName != zone) continue;
        Vec2 c = (z->boundsMin + z->boundsMax) * 0.5f;
        Vec2 size = z->boundsMax - z->boundsMin;
        float span = std::max(size.x, size.y);
        // From the zone's south side, raised to see most of it at a 35 degree field of view.
        Vec3 target{c.x, 0, c.y};
        transform().setPosition(target + Vec3{0, span * 0.35f, -span * 0.6f});
        transform().lookAt(target);
        return;
    }
    Log::missing("zone " + zone);
}

void PreviewViewpoints::declareOperations(Operations& ops) {
    ops.add("ShowZone", &PreviewViewpoints::ShowZone);
    ops.add("ShowOverview", &PreviewViewpoints::ShowOverview);
}

}  // namespace mc
