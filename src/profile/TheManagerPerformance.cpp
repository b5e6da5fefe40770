// TheManager: the performance model: stock values of the current car's template plus the
// effects of the six stored upgrade levels, the garage's bar figures and the values handed to
// the vehicle controller of the built car.
#include <utility>
#include "platform/core/Log.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/CarKeeper.h"
#include "profile/StockCarProperties.h"
#include "profile/TheManager.h"

namespace mc {
// Turns the stock values and stored upgrade levels of the current car into driving figures.
// GetStockPerformanceValues sets the base fields and GetPerformanceValues then adds the upgrade
// effects to them, so the pair has to run in that order each time. SetCarPerformance passes the
// result to the built car's controller, while GetNormalizedPerformanceValues scales it for the
// garage bars. The engine sound pitch is picked from the car keeper's array by engine level, held
// to the last entry when the level exceeds it.
void TheManager::applyEnginePitch() {
    const CarKeeper* keeper = carKeeper.get();
    VehicleController* controller = drv_controller.get();
    if (!keeper || !controller || !keeper->updateEnginePitch || keeper->enginePitch.empty()) return;
    // The index is kept inside the keeper's array.
    const int last = static_cast<int>(keeper->enginePitch.size()) - 1;
    const int i = currentEngineLevel < 0      ? 0
                  : currentEngineLevel > last ? last
                                              : currentEngineLevel;
    controller->maxEngineSoundPitch = keeper->enginePitch[static_cast<size_t>(i)];
}

void TheManager::GetStockPerformanceValues() {
    // When the id yields no stock data, default-constructed properties supply the base, so the
    // fields are set either way.
    const StockCarProperties& s = stockOrDefaults(stockPropertiesOf(currentCarID));
    engineTorqueToSet = s.stockTorque;
    maxSpeedToSet = s.stockTopSpeed;
    steerHelperToSet = s.stockHandling;
    gearDelayToSet = s.stockGearDelay;
    currentOffroadAbility = s.stockOffroadAbility;
    turboToSet = 0;
    transmissionBarMultiplier = 0;
}

void TheManager::GetCurrentPerformanceValues() {
    // The six upgrade levels of the current car, each under "<car id><key>".
    static const std::pair<int*, const char*> kLevels[] = {
        {&currentEngineLevel, "CurrentEngineLevel"},
        {&currentTransmissionLevel, "CurrentTransmissionLevel"},
        {&currentTurboLevel, "CurrentTurboLevel"},
        {&currentTireLevel, "CurrentTireLevel"},
        {&currentSuspensionLevel, "CurrentSuspensionLevel"},
        {&currentChassisLevel, "CurrentChassisLevel"}};
    // storedLevel limits each value to 0 through kMaxUpgradeLevel before it enters the formulas.
    for (const auto& [field, key] : kLevels) *field = storedLevel(currentCarID + key);
}

void TheManager::GetPerformanceValues() {
    GetCurrentPerformanceValues();
    const float E = static_cast<float>(currentEngineLevel);
    const float Tr = static_cast<float>(currentTransmissionLevel);
    const float Tu = static_cast<float>(currentTurboLevel);
    const float Ti = static_cast<float>(currentTireLevel);
    const float S = static_cast<float>(currentSuspensionLevel);
    // Torque, speed, delay and handling are added to the base, so a second call without
    // GetStockPerformanceValues in between would count the upgrades twice. Engine 3, tire 2,
    // transmission 4 and turbo 5 add 3 * 180 + 2 + 5 * 40 = 742 to torque and 12 + 2 + 4 + 5 = 23
    // to top speed.
    engineTorqueToSet += E * 180.0f + Ti;
    maxSpeedToSet += E * 4.0f + Ti;
    gearDelayToSet += Tr / -15.0f;
    maxSpeedToSet += Tr;
    transmissionBarMultiplier = Tr * 0.01f;
    turboToSet = Tu / 14.0f;
    engineTorqueToSet += Tu * 40.0f;
    maxSpeedToSet += Tu;
    steerHelperToSet += Ti / 35.0f + S / 30.0f;
    currentOffroadAbility += Ti / 20.0f + S / 30.0f;
}

void TheManager::GetNormalizedPerformanceValues(bool) {
    GetStockPerformanceValues();
    GetPerformanceValues();
    const float Tu = static_cast<float>(currentTurboLevel);
    // This figure comes from top speed, not from engine torque: speed 240 with transmission 4 and
    // turbo 5 gives 0.04 / 1.5 + 0.5 + 0.05, about 0.58.
    normalizedTorque =
        transmissionBarMultiplier / 1.5f + ((maxSpeedToSet - 140.0f) / 200.0f + Tu / 100.0f);
    normalizedHandling = steerHelperToSet;
    normalizedOffroad = (currentOffroadAbility - 0.9f) / 3.0f;
    const StockCarProperties& s = stockOrDefaults(stockPropertiesOf(currentCarID));
    currentCarType = s.carType;
    currentFuelType = s.fuelType;
    currentWeight = s.weight;
    // Derived from the transmission level that GetPerformanceValues has just loaded: 1 gives FWD,
    // 2 to 9 RWD, 10 and up AWD.
    currentDriveline = defaultDrivelineTransmission();
}

std::string TheManager::defaultDrivelineTransmission() {
    if (currentTransmissionLevel < 2) return "FWD";
    if (currentTransmissionLevel < 10) return "RWD";
    return "AWD";
}

void TheManager::SetCarPerformance() {
    GetStockPerformanceValues();
    GetPerformanceValues();
    VehicleController* c = drv_controller.get();
    if (!c) {
        Log::missing("vehicle controller of the built car (performance not applied)");
        return;
    }
    c->engineTorque = engineTorqueToSet / 1.3f;
    c->maxSpeed = maxSpeedToSet;
    c->steerHelperLinearVelStrength = steerHelperToSet;
    c->gearShiftingDelay = gearDelayToSet;
    c->turboMultiplier = static_cast<float>(currentTurboLevel) / 14.0f;
    c->brakeTorque = kBrakeTorque;
    c->useTurbo = currentTurboLevel > 0;
    applyEnginePitch();
}

}  // namespace mc
