// CameraRotateButton: orbit touch area.
#include "garage/CameraRotateButton.h"
#include "garage/CameraRotateAroundObject.h"
#include "platform/ui/UiService.h"

namespace mc {

// Forwards the start and end of a press, with its touch position, to the orbit object while the
// handle still resolves; without a pivot, nothing happens.
void CameraRotateButton::OnPress(bool pressing) {
    if (CameraRotateAroundObject* p = pivot.get())
        p->press(pressing, UiService::lastTouchPosition());
}

void CameraRotateButton::onUiPress(bool down, const PointerData& p) {
    if (CameraRotateAroundObject* o = pivot.get()) o->press(down, p.position);
}

}  // namespace mc
