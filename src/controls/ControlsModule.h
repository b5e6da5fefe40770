// The controls module's entry point: every control component under the name the layouts use
// ("GasButton", "BrakeButton", "BrakeButtonForLight", "NOSButton", "HandBrakeButton",
// "ArrowsControlButton", "ArrowsControlButtonRight", "ArrowsControlButtonLeft",
// "AccelerometerInputSetter", "SteeringWheel", "SettingsPedal", "GameScene",
// "KeyboardDriveInput", "VehicleHandling") and the control sprites ("Controls/..."). main calls
// it once, before any layout is loaded.
#pragma once

namespace mc {

void registerControlsModule();

}  // namespace mc
