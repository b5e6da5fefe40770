// VehicleSettings: the shared settings instance.
#include "platform/vehicle/VehicleSettings.h"

namespace mc {

VehicleSettings& VehicleSettings::instance() {
    static VehicleSettings s;
    return s;
}

}  // namespace mc
