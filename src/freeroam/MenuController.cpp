// MenuController: scene start (creation and start steps), the per-frame scoring steps, the
// operation table, distance sampling and the saving of the distance totals.
#include "freeroam/MenuController.h"
#include <algorithm>
#include "freeroam/CarCollision.h"
#include "freeroam/GamePlayManager.h"
#include "controls/VehicleHandling.h"
#include "platform/core/Resources.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/store/Prefs.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "profile/CarKeeper.h"
#include "profile/TheManager.h"

namespace mc {

namespace {
Node* findRider(Node* car) {
    Node* found = nullptr;
    if (car)
        car->visit(true, [&](const Node& n) {
            if (&n != car && n.getComponentByTypeName("BikeAnimation"))
                found = const_cast<Node*>(&n);
            return found == nullptr;
        });
    return found;
}
}  // namespace

// ---- scene start -------------------------------------------------------------------------------

void MenuController::awake() {
    driftEventMode = false;
    remainingDurability = TheManager::durability;
    TheManager::GetCurrentCarValues(true);
    if (VehicleCamera* rig = TheManager::drv_camera.get()) {
        defMinFOV = rig->tpsMinimumFOV;
        defMaxFOV = rig->tpsMaximumFOV;
    }
    eventLevelNoZero = std::clamp(eventLevel, 1, 10);
    DisableHeadLights();
}

void MenuController::start() {
    Node* car = TheManager::carObject.get();
    riderFigure = findRider(car);
    const std::string& id = TheManager::currentCarID;
    bestJump = Prefs::getFloat(id + "BestJump");
    startedDriveKM = Prefs::getFloat("DriveKM");
    startedCarDriveKM = Prefs::getFloat(id + "TotalDrive");
    startedDriftKM = Prefs::getFloat(id + "TotalDrift");
    startedJumpKM = Prefs::getFloat(id + "TotalJump");
    baselinesLoaded_ = true;
    if (Light* head = TheManager::headLight.get()) defaultRange = head->range;
    if (Camera* cam = TheManager::mainGamePlayCam.get()) cam->targetTexture.reset();
    TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);

    if (Component* cc = TheManager::carCollision.get())
        if (auto* collision = dynamic_cast<CarCollision*>(cc)) collision->menuController = this;
    drvController = TheManager::drv_controller.get();
    VehicleController* vc = drvController.get();
    if (vc) vc->handbrakeInput = 0;

    if (car) lastCarPosition = currentCarPosition = car->transform().position();
    startCoroutine(distanceSampling());
    startCoroutine(settleCar());

    VehicleSettings::instance().useAutomaticGear = TheManager::currentGearShiftingType() != 1;

    CarKeeper* keeper = TheManager::carKeeper.get();
    Node* inside = keeper ? keeper->insideCameraTransform.get() : nullptr;
    if (inside)
        if (auto* joint = inside->getComponent<Joint>())
            joint->autoConfigureConnectedAnchor = false;
    showCameraMounts(false, false);
    UseTPSCamera();

    if (Camera* cam = TheManager::mainGamePlayCam.get()) {
        constantBlurEffect = cam->node()->getComponent<BlurEffect>();
        if (!constantBlurEffect) {
            // The pause background's blur lives on the world camera, off until a pause.
            BlurEffect* blur = cam->node()->addComponent<BlurEffect>();
            blur->setEnabled(false);
            constantBlurEffect = blur;
        }
    }
    VehicleHandling::dirtRoadMaterial = Resources::load<PhysicsMaterial>("Misc/DirtRoadMaterial");
    mileMultiplier = TheManager::mileMultiplier;
    if (vc) vc->distanceUnitMultiplier = TheManager::mileMultiplier;
    ResetCarInputs();

    // The inside mount rides on the chassis, sprung to the car body.
    if (inside && vc)
        if (Node* chassis = vc->chassis.get()) {
            inside->setParent(chassis, true);
            if (auto* joint = inside->getComponent<Joint>()) {
                Node* body = chassis->parent();
                joint->setConnectedBody(body ? body->getComponent<Rigidbody>() : nullptr);
            }
        }

    // The stored steering method and sensitivities.
    switch (Prefs::getInt(TheManager::currentPlayerName + "CurrentControllerType")) {
        case 1:
            ActivateSteeringController();
            break;
        case 2:
            ActivateTiltController();
            break;
        default:
            ActivateArrowsController();
            break;
    }
    SetArrowSensitivity();
    SetSteeringWheelSensitivity();
    SetTiltSensitivity();
    events.placeStoredMarkers();
}

Coroutine MenuController::settleCar() {
    zeroCarVelocity();
    co_await next_frame();
    zeroCarVelocity();
}

void MenuController::zeroCarVelocity() {
    VehicleController* vc = drvController.get();
    if (Rigidbody* rb = vc ? vc->rigidbody() : nullptr) {
        rb->setVelocity({0, 0, 0});
        rb->setAngularVelocity({0, 0, 0});
    }
}

void MenuController::update() {
    JumpStep();
    DriftStep();
    course.WrongWayStep();
    CashBonusStep();
}

// ---- distance and saving -----------------------------------------------------------------------

Coroutine MenuController::distanceSampling() {
    for (;;) {
        UpdateDriveKM();
        co_await seconds(1.0f);
    }
}

void MenuController::UpdateDriveKM() {
    VehicleController* vc = drvController.get();
    if (!vc) return;
    currentCarPosition = vc->transform().position();
    driveKM += distance(currentCarPosition, lastCarPosition) / 1000.0f;
    lastCarPosition = currentCarPosition;
}

void MenuController::SaveCurrentValues() {
    // Before the baselines are read a save would overwrite the stored totals with this visit's.
    if (!baselinesLoaded_) return;
    const std::string& id = TheManager::currentCarID;
    Prefs::setFloat("DriveKM", startedDriveKM + driveKM);
    Prefs::setFloat(id + "TotalDrive", startedCarDriveKM + driveKM);
    Prefs::setFloat(id + "TotalDrift", startedDriftKM + driftKM);
    Prefs::setFloat(id + "TotalJump", startedJumpKM + jumpKM);
}

void MenuController::onDestroy() {
    // Every way out of the scene passes here: the totals and the drive record are kept.
    SaveCurrentValues();
    SaveGame();
}

void MenuController::onApplicationFocus(bool focused) {
    if (!focused) SaveCurrentValues();
}

void MenuController::onApplicationPause(bool pausedByOs) {
    if (pausedByOs) SaveCurrentValues();
}

void MenuController::EnableCarSounds(bool enabledSources) {
    TheManager::EnableCarSounds(enabledSources);
}

// ---- operation table ---------------------------------------------------------------------------

void MenuController::declareOperations(Operations& ops) {
    using M = MenuController;
    // Pause, saving, exits.
    ops.add("PauseGame", &M::PauseGame);
    ops.add("PlayGame", &M::PlayGame);
    ops.add("OpenPauseSettings", &M::OpenPauseSettings);
    ops.add("OpenPauseGeneral", &M::OpenPauseGeneral);
    ops.add("SaveCurrentValues", &M::SaveCurrentValues);
    ops.add("UpdateDriveKM", &M::UpdateDriveKM);
    ops.add("EnableCarSounds", &M::EnableCarSounds);
    ops.add("BackToGarageButton", &M::BackToGarageButton);
    ops.add("RestartGameButton", &M::RestartGameButton);
    ops.add("DisableBlur", &M::DisableBlur);
    ops.add("DestroyFader", &M::DestroyFader);
    ops.add("DisableFaderPanel", &M::DisableFaderPanel);
    // Cameras.
    ops.add("ChangeCamera", &M::ChangeCamera);
    ops.add("UseTPSCamera", &M::UseTPSCamera);
    ops.add("UseInsideCamera", &M::UseInsideCamera);
    ops.add("UseHoodCamera", &M::UseHoodCamera);
    ops.add("UseCinematicCamera", &M::UseCinematicCamera);
    ops.add("ChangeCinematicCameraPosition", &M::ChangeCinematicCameraPosition);
    // Controls.
    ops.add("ActivateArrowsController", &M::ActivateArrowsController);
    ops.add("ActivateSteeringController", &M::ActivateSteeringController);
    ops.add("ActivateTiltController", &M::ActivateTiltController);
    ops.add("SetArrowSensitivity", &M::SetArrowSensitivity);
    ops.add("SetSteeringWheelSensitivity", &M::SetSteeringWheelSensitivity);
    ops.add("SetTiltSensitivity", &M::SetTiltSensitivity);
    ops.add("ArrowSensitivityChanged", &M::ArrowSensitivityChanged);
    ops.add("SteeringWheelSensitivityChanged", &M::SteeringWheelSensitivityChanged);
    ops.add("TiltSensitivityChanged", &M::TiltSensitivityChanged);
    ops.add("ManualShiftingButton", &M::ManualShiftingButton);
    ops.add("AutomaticShiftingButton", &M::AutomaticShiftingButton);
    ops.add("GearUp", &M::GearUp);
    ops.add("GearDown", &M::GearDown);
    ops.add("HeadLightsButton", &M::HeadLightsButton);
    ops.add("EnableHeadLights", &M::EnableHeadLights);
    ops.add("DisableHeadLights", &M::DisableHeadLights);
    ops.add("AbsButton", &M::AbsButton);
    ops.add("EspButton", &M::EspButton);
    ops.add("DriftGripButton", &M::DriftGripButton);
    ops.add("ResetCarInputs", &M::ResetCarInputs);
    ops.add("StopCarForVisual", &M::StopCarForVisual);
    ops.add("ResetCar", &M::ResetCar);
    // Zones (interactive volumes).
    ops.add("DisableCity", &M::DisableCity);
    ops.add("EnableCity", &M::EnableCity);
    ops.add("DisablePort", &M::DisablePort);
    ops.add("EnablePort", &M::EnablePort);
    ops.add("DisableOffroad", &M::DisableOffroad);
    ops.add("EnableOffroad", &M::EnableOffroad);
    ops.add("DisableAirport", &M::DisableAirport);
    ops.add("EnableAirport", &M::EnableAirport);
    // Scoring.
    ops.add("FinishedScore", &M::FinishedScore);
    ops.add("FinishedJumpScore", &M::FinishedJumpScore);
    ops.add("CashBonusAreaEnter", &M::CashBonusAreaEnter);
    ops.add("CashBonusAreaExit", &M::CashBonusAreaExit);
    ops.add("CashBonusArea", &M::CashBonusArea);
    ops.add("CollidedCar", &M::CollidedCar);
    ops.add("StartedScore", &M::StartedScore);
    ops.add("DisableScorePopup", &M::DisableScorePopup);
    ops.add("SaveGame", &M::SaveGame);
    // Triggers and pickups (those taking scene objects are called by the trigger handler directly).
    ops.add("GeneralItem", &M::GeneralItem);
    ops.add("MapCollected", &M::MapCollected);
    ops.add("DiamondCollect", &M::DiamondCollect);
    ops.add("LockedMapInfo", &M::LockedMapInfo);
    ops.add("DisableLockedMapInfo", &M::DisableLockedMapInfo);
    ops.add("ShopTrigger", &M::ShopTrigger);
    ops.add("EnterNoGravityZone", &M::EnterNoGravityZone);
    ops.add("ExitNoGravityZone", &M::ExitNoGravityZone);
    ops.add("GeneralCash", &M::GeneralCash);
    ops.add("DisableEffects", &M::DisableEffects);
    ops.add("CrashedCarFinished", &M::CrashedCarFinished);
    ops.add("RepairCar", &M::RepairCar);
    ops.add("DisableGeneralCash", &M::DisableGeneralCash);
    ops.add("DisableMapCollected", &M::DisableMapCollected);
    ops.add("DisableDiamond", &M::DisableDiamond);
    ops.add("DisableGravityEffect", &M::DisableGravityEffect);
    // Challenge events, courses, speed cameras and the market (owned parts).
    ChallengeEvent::declare(ops);
    EventCourse::declare(ops);
    SpeedCameraCheck::declare(ops);
    MarketDesk::declare(ops);
}

}  // namespace mc
