// SpeedCameraCheck: capture, too-slow overlay, promotion check.
#include "freeroam/SpeedCameraCheck.h"
#include <algorithm>
#include "controls/NOSButton.h"
#include "freeroam/ChallengeEvent.h"
#include "freeroam/EventProperties.h"
#include "freeroam/MenuController.h"
#include "freeroam/ScreenNodes.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "profile/TheManager.h"

namespace mc {

using screen::show;

void SpeedCameraCheck::SpeedCamera() {
    EventProperties* ep = mc_.eventProperties.get();
    VehicleController* vc = mc_.drvController.get();
    if (!ep || !vc || mc_.events.eventRunning) return;
    currentSpeed = vc->speed;
    lastRequired = mc_.requiredSpeed;
    lastReward = ep->winCash;
    if (currentSpeed >= mc_.requiredSpeed) {
        mc_.UseTPSCamera();
        VehicleCamera* rig = TheManager::drv_camera.get();
        if (rig) rig->stopShake();
        Time::setTimeScale(0);
        mc_.events.SaveEvent();
        ChallengeEvent::placeMarker("SpeedCamera", ep->eventNo);
        TheManager::AddLevelPoints(static_cast<float>(ep->cashReward) / 10.0f +
                                   static_cast<float>(ep->cupReward) * 10.0f);
        screen::playOnce(mc_.effectAudioSource, mc_.node(), speedCapturedClip);
        CheckForNextLeague();
        screen::fadeIn(speedCapturedParent);
        screen::fadeIn(flash);
        mc_.EnableCarSounds(false);
        show(mc_.gamePlayParent, false);
        if (rig) {
            // Looking back along the camera's heading at the car (pitch and roll from the icon's
            // quaternion components, near zero for an upright icon).
            const Quat& q = mc_.speedCameraRot;
            rig->node()->transform().setRotation(
                Quat::euler(q.x, q.eulerAngles().y - 180.0f, q.z));
            if (Node* pivot = rig->node()->findDeep("Pivot"))
                pivot->transform().setLocalPosition({0, -0.5f, 0.7f});
        }
        mc_.ResetCarInputs();
        Prefs::setInt("TotalWin", Prefs::getInt("TotalWin") + 1);
        Node* marker = ep->node();
        mc_.eventProperties.reset();
        marker->setActive(false);
        destroy(marker);
    } else if (currentSpeed >= kTooSlowFrom) {
        if (!speedCapturedClip) speedCapturedClip = Resources::load<AudioClip>("Audios/SpeedCaptured");
        screen::playOnce(mc_.effectAudioSource, mc_.node(), speedCapturedClip);
        screen::fadeIn(tooSlowParent);
        screen::fadeIn(flash);
        screen::alpha(tooSlowRequiredPivot, 0);
        screen::alpha(tooSlowBackEffect, 0);
        screen::alpha(tooSlowText, 0);
        screen::playScale(tooSlowBackground);
        for (const Handle<Node>* h : {&tooSlowCapturedPivot, &tooSlowRequiredPivot, &tooSlowText}) {
            screen::playPosition(*h);
            screen::playAlpha(*h);
        }
        screen::playScale(tooSlowBackEffect);
        screen::playAlpha(tooSlowBackEffect);
    }
}

void SpeedCameraCheck::DisableCapturedSpeed() {
    Time::setTimeScale(1);
    show(speedCapturedParent, false);
    show(mc_.gamePlayParent, true);
    mc_.EnableCarSounds(true);
    if (VehicleCamera* rig = TheManager::drv_camera.get()) {
        if (Node* pivot = rig->node()->findDeep("Pivot")) pivot->transform().setLocalPosition({0, 0, 0});
        if (NOSButton::pressed) rig->tpsMinimumFOV = MenuController::defMinFOV;
        rig->tpsMaximumFOV = MenuController::defMaxFOV;
        rig->snapBehind();
    }
    if (mc_.currentCameraMode == "Inside") mc_.UseInsideCamera();
    if (mc_.currentCameraMode == "Hood") mc_.UseHoodCamera();
}

void SpeedCameraCheck::DisableFlash() { show(flash, false); }
void SpeedCameraCheck::DisableTooSlow() { show(tooSlowParent, false); }

void SpeedCameraCheck::CheckForNextLeague() {
    if (Prefs::getInt("CurrentEventLevel") == kTopLeague) return;
    const int level = TheManager::currentEventLevel(TheManager::currentLeague(TheManager::currentCup()));
    if (level == Prefs::getInt("CurrentEventLevel")) return;
    Prefs::setInt("CurrentEventLevel", level);
    NextLeague();
    show(nextLevelParent, true);
}

void SpeedCameraCheck::NextLeague() {
    mc_.eventLevel = Prefs::getInt("CurrentEventLevel");
    mc_.eventLevelNoZero = std::clamp(mc_.eventLevel, 1, 10);
}

void SpeedCameraCheck::DisableNextLeagueParent() {
    if (VehicleController* vc = mc_.drvController.get()) vc->handbrakeInput = 0;
    show(nextLevelParent, false);
    Resources::unloadUnused();
}

void SpeedCameraCheck::declare(Operations& ops) {
    using Self = SpeedCameraCheck;
    auto fwd = [&ops](const char* name, void (Self::*fn)()) {
        ops.addRaw(name, [fn](Component& c, const Args&) {
            (static_cast<MenuController&>(c).speedCameras.*fn)();
        });
    };
    fwd("SpeedCamera", &Self::SpeedCamera);
    fwd("DisableCapturedSpeed", &Self::DisableCapturedSpeed);
    fwd("DisableFlash", &Self::DisableFlash);
    fwd("DisableTooSlow", &Self::DisableTooSlow);
    fwd("CheckForNextLeague", &Self::CheckForNextLeague);
    fwd("NextLeague", &Self::NextLeague);
    fwd("DisableNextLeagueParent", &Self::DisableNextLeagueParent);
}

}  // namespace mc
