// SettingsPedal: a generic on-screen pedal whose value rises and falls at the vehicle package's
// UI-button sensitivity and gravity (VehicleSettings). Its value is offered to code that polls
// it; it writes no vehicle input itself.
#pragma once
#include "platform/core/Component.h"
#include "platform/ui/UiPointerHandler.h"

namespace mc {

struct VehicleSettings;

class SettingsPedal final : public Component, public UiPointerHandler {
    MC_COMPONENT(SettingsPedal)
public:
    float input = 0;
    bool pressing = false;

    void awake() override;
    void update() override;
    void onDisable() override;
    void onUiPress(bool down, const PointerData&) override { pressing = down; }

private:
    const VehicleSettings* settings_ = nullptr;  // the program-wide settings (live for the run)
};

}  // namespace mc
