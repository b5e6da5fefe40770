// TopSpeedRecorder: the top-speed record of the ridden bike.
#include "freeroam/TopSpeedRecorder.h"
#include <cmath>
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

void TopSpeedRecorder::update() {
    if (VehicleController* vc = TheManager::drv_controller.get()) record(vc->speed, false);
}

void TopSpeedRecorder::onDestroy() { record(visitTopSpeed, true); }

void TopSpeedRecorder::record(float kmh, bool final) {
    if (!std::isfinite(kmh) || TheManager::currentCarID.empty()) return;
    if (kmh > visitTopSpeed) visitTopSpeed = kmh;
    // Whole km/h steps while riding keep the writes few; leaving stores the exact top.
    // The record as stored now (reads come from memory).
    const std::string key = TheManager::currentCarID + "TopSpeed";
    const float stored = Prefs::getFloat(key);
    if (visitTopSpeed >= stored + (final ? 0.0f : 1.0f) && visitTopSpeed > stored)
        Prefs::setFloat(key, visitTopSpeed);
}

}  // namespace mc
