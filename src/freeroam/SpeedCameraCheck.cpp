// SpeedCameraCheck: capture, too-slow overlay, promotion check.
#include "freeroam/SpeedCameraCheck.h"
#include <algorithm>
#include "controls/NOSButton.h"
#include "controls/VehicleHandling.h"
#include "freeroam/ChallengeEvent.h"
#include "freeroam/EventProperties.h"
#include "freeroam/MenuController.h"
#include "freeroam/MenuPartOps.h"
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

namespace {
// Yaw in degrees, the turn about the vertical axis.
float headingOf(const Quat& q) { return q.eulerAngles().y; }
}  // namespace

// Has three outcomes: a capture at the required speed, the too-slow overlay from kTooSlowFrom, and
// below that only the information panel is hidden. A capture stops the game until
// DisableCapturedSpeed() runs.
void SpeedCameraCheck::SpeedCamera() {
    EventProperties* ep = owner().eventProperties.get();
    VehicleController* vc = owner().drvController.get();
    if (!ep || !vc || owner().events.eventRunning) return;
    // The camera is reached: its information panel has served.
    show(owner().pickups.fastEventInfoParent, false);
    currentSpeed = vc->speed;
    // Copied now because a capture destroys the marker that holds the reward, while the overlay
    // still has to show it.
    lastRequired = owner().requiredSpeed;
    lastReward = ep->winCash;
    // With 120 required, a reading of 119.996 passes (120.001) and 119.99 does not (119.995).
    if (currentSpeed + kSpeedTolerance >= owner().requiredSpeed) {
        owner().cameras.UseTPSCamera();
        VehicleCamera* rig = TheManager::drv_camera.get();
        if (rig) rig->stopShake();
        Time::setTimeScale(0);
        // Everything that needs the event's properties has to come before the handle is reset and
        // the marker destroyed at the end of this branch.
        owner().events.SaveEvent();
        ChallengeEvent::placeMarker("SpeedCamera", ep->eventNo);
        // A cash reward of 500 and a cup reward of 3 give 50 + 30 = 80 points.
        TheManager::AddLevelPoints(static_cast<float>(ep->cashReward) / 10.0f +
                                   static_cast<float>(ep->cupReward) * 10.0f);
        screen::playOnce(owner().pickups.effectAudioSource, owner().node(), speedCapturedClip);
        CheckForNextLeague();
        screen::fadeIn(speedCapturedParent);
        screen::fadeIn(flash);
        owner().pause.EnableCarSounds(false);
        show(owner().pause.gamePlayParent, false);
        if (rig) {
            // The shot looks back along the icon's heading at the bike from ahead of it: the rig
            // holds still (wheel mode does not follow) while the game is stopped.
            const float yaw = headingOf(owner().speedCameraRot) - 180.0f;
            rig->setCameraMode(VehicleCamera::CameraMode::WHEEL);
            if (Node* car = TheManager::carObject.get()) {
                const Transform& ct = car->transform();
                // Adding 180 undoes the subtraction above, so the offset follows the icon's
                // heading. At heading 90 the yaw is -90: the camera stands 7.5 m from the bike
                // towards 90 and looks back along -90.
                const Vec3 ahead = Quat::euler(0, yaw + 180.0f, 0) * Vec3{0, 0, kShotDistance};
                rig->node()->transform().setPosition(ct.position() + ahead + Vec3{0, kShotHeight, 0});
            }
            const Quat& q = owner().speedCameraRot;
            rig->node()->transform().setRotation(Quat::euler(kShotPitch + q.x, yaw, q.z));
            // The pivot's offset is for this shot only; DisableCapturedSpeed() sets it back to
            // zero.
            if (Node* pivot = rig->node()->findDeep("Pivot"))
                pivot->transform().setLocalPosition({0, -0.5f, 0.7f});
        }
        owner().controls.ResetCarInputs();
        Prefs::setInt("TotalWin", Prefs::getInt("TotalWin") + 1);
        Node* marker = ep->node();
        // With the handle empty, SpeedCamera() returns at its first check until another event is
        // assigned. The node was fetched beforehand so that it can still be destroyed.
        owner().eventProperties.reset();
        // Switched off first, so the marker is out of play whenever the destroy itself takes
        // effect.
        marker->setActive(false);
        destroy(marker);
    } else if (currentSpeed + kSpeedTolerance >= kTooSlowFrom) {
        // Time keeps running and the marker stays, so the rider can turn round and try again.
        if (!speedCapturedClip) speedCapturedClip = Resources::load<AudioClip>("Audios/SpeedCaptured");
        screen::playOnce(owner().pickups.effectAudioSource, owner().node(), speedCapturedClip);
        screen::fadeIn(tooSlowParent);
        screen::fadeIn(flash);
        // Made transparent first, so the alpha tweens below bring these parts in instead of
        // starting from fully visible ones.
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

// Undoes what a capture changed: the stopped time, the hidden game display, the muted car sounds
// and the moved camera. Without this call the game stays stopped.
void SpeedCameraCheck::DisableCapturedSpeed() {
    Time::setTimeScale(1);
    show(speedCapturedParent, false);
    show(owner().pause.gamePlayParent, true);
    owner().pause.EnableCarSounds(true);
    if (VehicleCamera* rig = TheManager::drv_camera.get()) {
        if (Node* pivot = rig->node()->findDeep("Pivot")) pivot->transform().setLocalPosition({0, 0, 0});
        rig->setCameraMode(VehicleCamera::CameraMode::TPS);
        if (NOSButton::pressed) rig->tpsMinimumFOV = VehicleHandling::rideMinFOV;
        rig->tpsMaximumFOV = VehicleHandling::rideMaxFOV;
        rig->snapBehind();
    }
    // These views are applied on top of the TPS mode set above, so the checks have to come after
    // it.
    if (owner().cameras.currentCameraMode == "Inside") owner().cameras.UseInsideCamera();
    if (owner().cameras.currentCameraMode == "Hood") owner().cameras.UseHoodCamera();
}

void SpeedCameraCheck::DisableFlash() { show(flash, false); }
void SpeedCameraCheck::DisableTooSlow() { show(tooSlowParent, false); }

// Compares the level worked out from the current cup with the stored one. When they are equal
// nothing happens, so repeated calls do not show the promotion again; once the top league is
// stored, the check ends at once.
void SpeedCameraCheck::CheckForNextLeague() {
    if (Prefs::getInt("CurrentEventLevel") == kTopLeague) return;
    const int level = TheManager::currentEventLevel(TheManager::currentLeague(TheManager::currentCup()));
    if (level == Prefs::getInt("CurrentEventLevel")) return;
    // Stored before NextLeague(), which reads the level back from Prefs.
    Prefs::setInt("CurrentEventLevel", level);
    NextLeague();
    show(nextLevelParent, true);
}

void SpeedCameraCheck::NextLeague() {
    owner().eventLevel = Prefs::getInt("CurrentEventLevel");
    // A stored level of 0 stays 0 in eventLevel but becomes 1 here, for uses that count from 1.
    owner().eventLevelNoZero = std::clamp(owner().eventLevel, 1, 10);
}

void SpeedCameraCheck::DisableNextLeagueParent() {
    if (VehicleController* vc = owner().drvController.get()) vc->handbrakeInput = 0;
    show(nextLevelParent, false);
    Resources::unloadUnused();
}

void SpeedCameraCheck::declare(Operations& ops) {
    using Self = SpeedCameraCheck;
    // Names the controller's member that holds this part, so operations called on the controller
    // run on it.
    constexpr auto part = &MenuController::speedCameras;
    addPartOp(ops, "SpeedCamera", part, &Self::SpeedCamera);
    addPartOp(ops, "DisableCapturedSpeed", part, &Self::DisableCapturedSpeed);
    addPartOp(ops, "DisableFlash", part, &Self::DisableFlash);
    addPartOp(ops, "DisableTooSlow", part, &Self::DisableTooSlow);
    addPartOp(ops, "CheckForNextLeague", part, &Self::CheckForNextLeague);
    addPartOp(ops, "NextLeague", part, &Self::NextLeague);
    addPartOp(ops, "DisableNextLeagueParent", part, &Self::DisableNextLeagueParent);
}

}  // namespace mc
