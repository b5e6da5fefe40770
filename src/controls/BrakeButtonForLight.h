// BrakeButtonForLight: a pedal that only lights the brake lights (for panels whose own brake
// button drives the brake input).
#pragma once
#include "platform/core/Component.h"
#include "platform/ui/UiPointerHandler.h"

namespace mc {

class BrakeButtonForLight final : public Component, public UiPointerHandler {
    MC_COMPONENT(BrakeButtonForLight)
public:
    void onUiPress(bool down, const PointerData&) override;
};

}  // namespace mc
