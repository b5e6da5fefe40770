// MenuController: scene start (creation and start steps), the per-frame scoring steps, the
// operation table over the parts and the saving hooks of the application.
#include "freeroam/MenuController.h"
#include <algorithm>
#include <cstddef>
#include <utility>
#include "controls/VehicleHandling.h"
#include "freeroam/CarCollision.h"
#include "freeroam/GamePlayManager.h"
#include "freeroam/MenuPartOps.h"
#include "platform/core/Node.h"
#include "platform/core/Resources.h"
#include "platform/physics/PhysicsMaterial.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ShadowCastingEditor.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "profile/TheManager.h"

namespace mc {

// Ties the parts of one free-roam drive to a single component and runs them through the life of
// the scene. awake takes over the car's values and puts the head lights out; start then connects
// the car, its vehicle controller and the collision component to the parts and begins the distance
// sampling; update runs the scoring steps. Leaving the scene or the game goes through saveVisit,
// while losing focus saves only the current values. The parts reach each other through their
// owner, so both constructors must end in bindParts. declareOperations publishes the parts'
// methods under fixed names.
MenuController::MenuController() { bindParts(); }

// Written by hand because the copied parts have to be bound to this object rather than to the one
// they were copied from. A member left out of the list does not raise an error: it silently gets
// its default value, so a new field or part has to be added here as well.
MenuController::MenuController(const MenuController& other)
    : Component(other),
      gpm(other.gpm),
      drvController(other.drvController),
      mileMultiplier(other.mileMultiplier),
      remainingDurability(other.remainingDurability),
      eventMenu(other.eventMenu),
      eventLevel(other.eventLevel),
      eventLevelNoZero(other.eventLevelNoZero),
      eventProperties(other.eventProperties),
      speedCameraRot(other.speedCameraRot),
      requiredSpeed(other.requiredSpeed),
      currentReward(other.currentReward),
      totals(other.totals),
      pause(other.pause),
      cameras(other.cameras),
      controls(other.controls),
      zones(other.zones),
      pickups(other.pickups),
      scoring(other.scoring),
      events(other.events),
      course(other.course),
      speedCameras(other.speedCameras),
      market(other.market) {
    bindParts();
}

void MenuController::bindParts() {
    // The list type is spelled out because the addresses have different pointer types, from which
    // a braced list could not deduce a common one. A new part must be entered here, or its owner()
    // is not set to this controller.
    for (MenuPart* p : std::initializer_list<MenuPart*>{&totals, &pause, &cameras, &controls,
                                                        &zones, &pickups, &scoring, &events,
                                                        &course, &speedCameras, &market})
        p->bindOwner(*this);
}

void MenuController::visitHandles(HandleVisitor& v) {
    // The controller's own handles go first, then the visitor is passed on to the parts called
    // below. A handle that is not handed on here stays unseen by the visitor.
    v.all(gpm, drvController, eventProperties);
    pause.visitHandles(v);
    cameras.visitHandles(v);
    controls.visitHandles(v);
    pickups.visitHandles(v);
    scoring.visitHandles(v);
}

// ---- scene start -------------------------------------------------------------------------------

void MenuController::awake() {
    scoring.driftEventMode = false;
    // This is a copy for the drive; later changes to TheManager::durability do not reach it by
    // themselves.
    remainingDurability = TheManager::durability;
    TheManager::GetCurrentCarValues(true);
    cameras.captureFieldOfView();
    ShadowCastingEditor::applyAndRemove(TheManager::carObject.get());
    // Keeps eventLevel as it is and derives a level from 1 to 10 beside it: 0 becomes 1, 4 stays 4
    // and 14 becomes 10. It is computed once here, so a later write to eventLevel does not change
    // it.
    eventLevelNoZero = std::clamp(eventLevel, 1, 10);
    // Has to come before cameras.begin in start, because the chase view reads
    // controls.headLightsOn to decide whether to show the lens flares.
    controls.DisableHeadLights();
}

void MenuController::start() {
    Node* car = TheManager::carObject.get();
    // The range the scene's head light starts with becomes the default of the zones; without a
    // head light the zones keep the value they have.
    if (Light* head = TheManager::headLight.get()) zones.defaultRange = head->range;
    if (Camera* cam = TheManager::mainGamePlayCam.get()) cam->targetTexture.reset();
    TheManager::SetBrakeMaterial(TheManager::brakeLightsOnDefaultEmmision);

    // The handle holds a plain Component, so the cast checks the real type before the collision
    // component is given its way back to this controller.
    if (Component* cc = TheManager::carCollision.get())
        if (auto* collision = dynamic_cast<CarCollision*>(cc)) collision->menuController = this;
    // Filled before the parts are started below. It may be null when there is no vehicle, hence
    // the tests on vc in this method.
    drvController = TheManager::drv_controller.get();
    VehicleController* vc = drvController.get();
    if (vc) vc->handbrakeInput = 0;

    // The starting point is handed over before the sampling coroutine is started; without a car it
    // is the zero vector.
    totals.begin(car ? car->transform().position() : Vec3{});
    startCoroutine(totals.sampling());
    startCoroutine(controls.settleCar());

    // Type 1 is manual shifting, the value ManualShiftingButton stores; every other value gives
    // the automatic gearbox.
    VehicleSettings::instance().useAutomaticGear = TheManager::currentGearShiftingType() != 1;
    // Finds the rider and sets the chase view, so the drive starts with the camera counter at 0.
    cameras.begin();
    pause.attachBlur();
    VehicleHandling::dirtRoadMaterial = Resources::load<PhysicsMaterial>("Misc/DirtRoadMaterial");
    mileMultiplier = TheManager::mileMultiplier;
    // The vehicle controller gets the same factor as mileMultiplier above, so that both convert
    // distances alike.
    if (vc) vc->distanceUnitMultiplier = TheManager::mileMultiplier;
    controls.ResetCarInputs();
    controls.mountInsideCamera();
    controls.applyStoredControls();
    events.placeStoredMarkers();
}

void MenuController::update() {
    // Jump, drift and cash bonus work on the same scoring part, one after the other, so a step
    // sees what the earlier ones changed in this frame. Keep that in mind before reordering them.
    scoring.JumpStep();
    scoring.DriftStep();
    course.WrongWayStep();
    scoring.CashBonusStep();
}

// ---- saving ------------------------------------------------------------------------------------

void MenuController::saveVisit() {
    // The payment comes first so that the two saves after it include the money. Both onDestroy and
    // onApplicationQuit lead here, so whatever is added must bear running twice when quitting also
    // takes down the scene.
    scoring.payPendingBonus();
    totals.SaveCurrentValues();
    totals.SaveGame();
}

// Every way out of the scene passes here.
void MenuController::onDestroy() { saveVisit(); }

// Closing the window, a stop signal and the pause screen's Quit end the game through here.
void MenuController::onApplicationQuit() { saveVisit(); }

void MenuController::onApplicationFocus(bool focused) {
    // The drive may go on after the focus returns, so a pending bonus is left alone and only the
    // current values are saved.
    if (!focused) totals.SaveCurrentValues();
}

void MenuController::onApplicationPause(bool pausedByOs) {
    // A system may end an application in the background without another call, so the values are
    // saved on the way into the pause and not on the way out.
    if (pausedByOs) totals.SaveCurrentValues();
}

// ---- operation table ---------------------------------------------------------------------------

void MenuController::declareOperations(Operations& ops) {
    using M = MenuController;
    // Pause, saving, exits.
    addPartOp(ops, "PauseGame", &M::pause, &PauseScreen::PauseGame);
    // Each entry joins a name, a pointer to the part's member and a method of that part, so a call
    // lands on the part inside the controller it is made on. The name is a string that scenes and
    // scripts use: renaming the method in C++ must leave the string unchanged.
    addPartOp(ops, "PlayGame", &M::pause, &PauseScreen::PlayGame);
    addPartOp(ops, "OpenPauseSettings", &M::pause, &PauseScreen::OpenPauseSettings);
    addPartOp(ops, "OpenPauseGeneral", &M::pause, &PauseScreen::OpenPauseGeneral);
    // Saves the current values only; unlike saveVisit it pays no pending bonus.
    addPartOp(ops, "SaveCurrentValues", &M::totals, &MenuTotals::SaveCurrentValues);
    addPartOp(ops, "UpdateDriveKM", &M::totals, &MenuTotals::UpdateDriveKM);
    addPartOp(ops, "EnableCarSounds", &M::pause, &PauseScreen::EnableCarSounds);
    addPartOp(ops, "BackToGarageButton", &M::pause, &PauseScreen::BackToGarageButton);
    addPartOp(ops, "RestartGameButton", &M::pause, &PauseScreen::RestartGameButton);
    addPartOp(ops, "DisableBlur", &M::pause, &PauseScreen::DisableBlur);
    addPartOp(ops, "DestroyFader", &M::pause, &PauseScreen::DestroyFader);
    addPartOp(ops, "DisableFaderPanel", &M::pause, &PauseScreen::DisableFaderPanel);
    addPartOp(ops, "QuitButton", &M::pause, &PauseScreen::QuitButton);
    addPartOp(ops, "QuitGame", &M::pause, &PauseScreen::QuitGame);
    addPartOp(ops, "CancelQuit", &M::pause, &PauseScreen::CancelQuit);
    addPartOp(ops, "VolumeChanged", &M::pause, &PauseScreen::VolumeChanged);
    addPartOp(ops, "LowGraphics", &M::pause, &PauseScreen::LowGraphics);
    addPartOp(ops, "MediumGraphics", &M::pause, &PauseScreen::MediumGraphics);
    addPartOp(ops, "HighGraphics", &M::pause, &PauseScreen::HighGraphics);
    addPartOp(ops, "UseKM", &M::pause, &PauseScreen::UseKM);
    addPartOp(ops, "UseMile", &M::pause, &PauseScreen::UseMile);
    // Cameras.
    addPartOp(ops, "ChangeCamera", &M::cameras, &MenuCameras::ChangeCamera);
    // The direct views stand beside the cycle of ChangeCamera. This one also sets the camera
    // counter to 0, so the cycle starts afresh from it.
    addPartOp(ops, "UseTPSCamera", &M::cameras, &MenuCameras::UseTPSCamera);
    addPartOp(ops, "UseInsideCamera", &M::cameras, &MenuCameras::UseInsideCamera);
    addPartOp(ops, "UseHoodCamera", &M::cameras, &MenuCameras::UseHoodCamera);
    addPartOp(ops, "UseCinematicCamera", &M::cameras, &MenuCameras::UseCinematicCamera);
    // Moves to another position after a one-second wait, and does nothing when there are fewer
    // than two positions.
    addPartOp(ops, "ChangeCinematicCameraPosition", &M::cameras,
              &MenuCameras::ChangeCinematicCameraPosition);
    // Controls.
    using C = MenuControls;
    addPartOp(ops, "ActivateArrowsController", &M::controls, &C::ActivateArrowsController);
    addPartOp(ops, "ActivateSteeringController", &M::controls, &C::ActivateSteeringController);
    addPartOp(ops, "ActivateTiltController", &M::controls, &C::ActivateTiltController);
    addPartOp(ops, "SetArrowSensitivity", &M::controls, &C::SetArrowSensitivity);
    addPartOp(ops, "SetSteeringWheelSensitivity", &M::controls, &C::SetSteeringWheelSensitivity);
    addPartOp(ops, "SetTiltSensitivity", &M::controls, &C::SetTiltSensitivity);
    addPartOp(ops, "ArrowSensitivityChanged", &M::controls, &C::ArrowSensitivityChanged);
    addPartOp(ops, "SteeringWheelSensitivityChanged", &M::controls,
              &C::SteeringWheelSensitivityChanged);
    addPartOp(ops, "TiltSensitivityChanged", &M::controls, &C::TiltSensitivityChanged);
    addPartOp(ops, "ManualShiftingButton", &M::controls, &C::ManualShiftingButton);
    addPartOp(ops, "AutomaticShiftingButton", &M::controls, &C::AutomaticShiftingButton);
    // The keyboard and gamepad reach the same two gear methods through driveShiftGear, so a change
    // to them affects keys and named calls alike.
    addPartOp(ops, "GearUp", &M::controls, &C::GearUp);
    addPartOp(ops, "GearDown", &M::controls, &C::GearDown);
    // driveToggleHeadLights calls this same method for the menu keys.
    addPartOp(ops, "HeadLightsButton", &M::controls, &C::HeadLightsButton);
    addPartOp(ops, "EnableHeadLights", &M::controls, &C::EnableHeadLights);
    addPartOp(ops, "DisableHeadLights", &M::controls, &C::DisableHeadLights);
    addPartOp(ops, "AbsButton", &M::controls, &C::AbsButton);
    addPartOp(ops, "EspButton", &M::controls, &C::EspButton);
    addPartOp(ops, "DriftGripButton", &M::controls, &C::DriftGripButton);
    addPartOp(ops, "ResetCarInputs", &M::controls, &C::ResetCarInputs);
    addPartOp(ops, "StopCarForVisual", &M::controls, &C::StopCarForVisual);
    // Also reached from the menu keys, through driveResetCar.
    addPartOp(ops, "ResetCar", &M::controls, &C::ResetCar);
    // Zones (interactive volumes).
    addPartOp(ops, "DisableCity", &M::zones, &MenuZones::DisableCity);
    addPartOp(ops, "EnableCity", &M::zones, &MenuZones::EnableCity);
    addPartOp(ops, "DisablePort", &M::zones, &MenuZones::DisablePort);
    addPartOp(ops, "EnablePort", &M::zones, &MenuZones::EnablePort);
    addPartOp(ops, "DisableOffroad", &M::zones, &MenuZones::DisableOffroad);
    addPartOp(ops, "EnableOffroad", &M::zones, &MenuZones::EnableOffroad);
    addPartOp(ops, "DisableAirport", &M::zones, &MenuZones::DisableAirport);
    addPartOp(ops, "EnableAirport", &M::zones, &MenuZones::EnableAirport);
    // Scoring.
    using S = MenuScoring;
    addPartOp(ops, "FinishedScore", &M::scoring, &S::FinishedScore);
    addPartOp(ops, "FinishedJumpScore", &M::scoring, &S::FinishedJumpScore);
    addPartOp(ops, "CashBonusAreaEnter", &M::scoring, &S::CashBonusAreaEnter);
    addPartOp(ops, "CashBonusAreaExit", &M::scoring, &S::CashBonusAreaExit);
    addPartOp(ops, "CashBonusArea", &M::scoring, &S::CashBonusArea);
    addPartOp(ops, "CollidedCar", &M::scoring, &S::CollidedCar);
    addPartOp(ops, "StartedScore", &M::scoring, &S::StartedScore);
    addPartOp(ops, "DisableScorePopup", &M::scoring, &S::DisableScorePopup);
    // Listed with the scoring names but run by totals. It is the last step of saveVisit, and
    // calling it by name skips the bonus payment and SaveCurrentValues that come before it there.
    addPartOp(ops, "SaveGame", &M::totals, &MenuTotals::SaveGame);
    // Triggers and pickups (those taking scene objects are called by the trigger handler directly).
    using P = MenuPickups;
    addPartOp(ops, "GeneralItem", &M::pickups, &P::GeneralItem);
    addPartOp(ops, "MapCollected", &M::pickups, &P::MapCollected);
    addPartOp(ops, "DiamondCollect", &M::pickups, &P::DiamondCollect);
    addPartOp(ops, "LockedMapInfo", &M::pickups, &P::LockedMapInfo);
    addPartOp(ops, "DisableLockedMapInfo", &M::pickups, &P::DisableLockedMapInfo);
    addPartOp(ops, "ShopTrigger", &M::pickups, &P::ShopTrigger);
    addPartOp(ops, "EnterNoGravityZone", &M::pickups, &P::EnterNoGravityZone);
    addPartOp(ops, "ExitNoGravityZone", &M::pickups, &P::ExitNoGravityZone);
    addPartOp(ops, "GeneralCash", &M::pickups, &P::GeneralCash);
    addPartOp(ops, "DisableEffects", &M::pickups, &P::DisableEffects);
    addPartOp(ops, "CrashedCarFinished", &M::pickups, &P::CrashedCarFinished);
    addPartOp(ops, "RepairCar", &M::pickups, &P::RepairCar);
    addPartOp(ops, "DisableGeneralCash", &M::pickups, &P::DisableGeneralCash);
    addPartOp(ops, "DisableMapCollected", &M::pickups, &P::DisableMapCollected);
    addPartOp(ops, "DisableDiamond", &M::pickups, &P::DisableDiamond);
    addPartOp(ops, "DisableGravityEffect", &M::pickups, &P::DisableGravityEffect);
    // Challenge events, their courses, speed cameras and the market.
    ChallengeEvent::declare(ops);
    // These four types enter their operations themselves through static functions, which need no
    // part object. A new operation of theirs belongs in their own declare, not in this table.
    EventCourse::declare(ops);
    SpeedCameraCheck::declare(ops);
    MarketDesk::declare(ops);
}

}  // namespace mc
