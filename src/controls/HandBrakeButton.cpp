// HandBrakeButton: drift mode rules, handbrake input and the lever tween.
#include "controls/HandBrakeButton.h"
#include "controls/DriveInput.h"
#include "platform/core/GameMath.h"
#include "platform/core/Node.h"
#include "platform/core/Tween.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

void HandBrakeButton::awake() {
    if (!handBrakeSpritePivot) handBrakeSpritePivot = node()->findDeep("handBrakeSpritePivot");
}

void HandBrakeButton::applyHandbrake(bool down) {
    VehicleController* vc = DriveInput::vehicle();
    if (!vc) return;
    bool changeDrift = !TheManager::driftExtremeMode && (down || !vc->driftingNow);
    if (changeDrift) {
        TheManager::driftMode = down;
        DriveInput::reapplyDriftFriction(*vc);
    }
    vc->handbrakeInput = down ? 1.0f : 0.0f;
}

void HandBrakeButton::onUiPress(bool down, const PointerData&) {
    if (!DriveInput::vehicle()) return;
    applyHandbrake(down);
    Node* lever = handBrakeSpritePivot.get();
    if (!lever) return;
    // From the lever's signed angle, so the swing back never goes the long way round.
    TweenSpec s;
    s.channel = TweenChannel::Rotation;
    s.fromCurrent = false;
    s.from = {0, 0, deltaAngle(0, lever->transform().localEulerAngles().z), 0};
    s.to = {0, 0, down ? kLeverAngle : 0.0f, 0};
    s.duration = kLeverSeconds;
    s.ease = Ease::InQuad;
    Tween::start(lever, s);
}

}  // namespace mc
