// TopSpeedRecorder: keeps the ridden bike's top speed of this visit and stores it as the bike's
// record (car id + "TopSpeed", km/h) whenever it beats the stored one by a whole km/h, so the
// garage's statistic shows the fastest ride.
#pragma once
#include "platform/core/Component.h"

namespace mc {

class TopSpeedRecorder final : public Component {
    MC_COMPONENT(TopSpeedRecorder)
public:
    float visitTopSpeed = 0;
    void update() override;
    void onDestroy() override;
    // Takes a speed of the ridden bike; stores it when it beats the record by 1 km/h or more.
    void record(float kmh, bool final);
};

}  // namespace mc
