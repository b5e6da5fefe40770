// CameraRotateButton: the touch area of the look-around orbit; reports presses to its pivot.
#pragma once
#include "platform/core/Component.h"
#include "platform/ui/UiPointerHandler.h"

namespace mc {

class CameraRotateAroundObject;

class CameraRotateButton final : public Component, public UiPointerHandler {
    MC_COMPONENT(CameraRotateButton)
public:
    Handle<CameraRotateAroundObject> pivot;
    MC_HANDLES(pivot)
    void OnPress(bool pressing);
    void onUiPress(bool down, const PointerData& p) override;
    bool wantsUiDrag() const override { return true; }
};

}  // namespace mc
