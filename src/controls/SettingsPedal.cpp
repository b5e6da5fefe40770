// SettingsPedal: ramp by the vehicle settings' UI-button sensitivity and gravity.
#include "controls/SettingsPedal.h"
#include "controls/DriveInput.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleSettings.h"

namespace mc {

void SettingsPedal::awake() { settings_ = &VehicleSettings::instance(); }

void SettingsPedal::update() {
    if (!settings_) settings_ = &VehicleSettings::instance();
    float rate = pressing ? settings_->uiButtonSensitivity : -settings_->uiButtonGravity;
    input = DriveInput::ramp(input, rate, Time::deltaTime());
}

void SettingsPedal::onDisable() {
    input = 0;
    pressing = false;
}

}  // namespace mc
