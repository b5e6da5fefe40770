// PreviewViewpoints: moves the preview camera to look at one zone of the world ("ShowZone" with
// "city", "port", "airport" or "offroad"), or back to the overview ("ShowOverview").
#pragma once
#include <string>
#include "platform/core/Component.h"

namespace mc {

class PreviewViewpoints final : public Component {
    MC_COMPONENT(PreviewViewpoints)
public:
    Vec3 overviewPosition{260, 190, -420};
    Vec3 overviewTarget{-20, 0, 40};

    void ShowZone(std::string zone);
    void ShowOverview();
    void declareOperations(Operations& ops) override;
};

}  // namespace mc
