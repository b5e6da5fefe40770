// MenuController: the vehicle camera modes (chase, inside, hood, cinematic) and the cycle of the
// camera button.
#include "freeroam/MenuController.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/vehicle/VehicleCamera.h"
#include "profile/CarKeeper.h"
#include "profile/TheManager.h"

namespace mc {

namespace {
// Holds the controller's own camera switching: one rig is moved between the mounts of the car, the
// cinematic positions and the open world. The views on the car and the cinematic view go through
// placeCameraUnder, while the chase view takes the rig off its parent. currentCameraMode and
// currentCameraModeNumber record the result; the head light code reads the first and ChangeCamera
// counts with the second. In each switch the rig is moved before the node it may have hung under
// is hidden.
constexpr Vec3 kMountOffset{0, 0, 3};

void setShown(Node* n, bool shown) {
    if (n) n->setActive(shown);
}
Node* wheelsObject() {
    CarKeeper* k = TheManager::carKeeper.get();
    return k ? k->wheelTransforms.get() : nullptr;
}
}  // namespace

void MenuController::showCameraMounts(bool inside, bool hood) {
    CarKeeper* k = TheManager::carKeeper.get();
    if (!k) return;
    setShown(k->insideCameraTransform.get(), inside);
    setShown(k->hoodCameraTransform.get(), hood);
}

void MenuController::showHeadLightFlares(bool shown) {
    setShown(TheManager::headLensFlares.get(), shown);
}

void MenuController::placeCameraUnder(Node* mount) {
    VehicleCamera* rig = TheManager::drv_camera.get();
    // With no rig or no mount the camera keeps its present parent and place.
    if (!rig || !mount) return;
    Node* n = rig->node();
    n->setParent(mount, false);
    n->transform().setLocalPosition(kMountOffset);
    n->transform().setLocalRotation(Quat{});
}

void MenuController::UseTPSCamera() {
    if (VehicleCamera* rig = TheManager::drv_camera.get()) {
        // The chase view places itself in the world; the rig leaves any mount it was put under,
        // so that hiding the mounts does not hide the camera.
        Node* n = rig->node();
        // A parent means the rig comes from a mounted or cinematic view. Otherwise it is already
        // free and is not snapped behind the car again.
        if (n->parent()) {
            n->setParent(nullptr, true);
            rig->snapBehind();
        }
        rig->setCameraMode(VehicleCamera::CameraMode::TPS);
    }
    currentCameraMode = "TPS";
    showCameraMounts(false, false);
    setShown(wheelsObject(), true);
    // Flares are shown only with the lights on; when they are off, this line leaves the flares as
    // they are.
    if (headLightsOn) showHeadLightFlares(true);
    // Reset here and not only in ChangeCamera, so a direct call also makes inside the next view of
    // the cycle.
    currentCameraModeNumber = 0;
    setShown(riderFigure.get(), true);
}

void MenuController::UseInsideCamera() {
    CarKeeper* k = TheManager::carKeeper.get();
    Node* mount = k ? k->insideCameraTransform.get() : nullptr;
    setShown(mount, true);
    if (VehicleCamera* rig = TheManager::drv_camera.get())
        rig->setCameraMode(VehicleCamera::CameraMode::FPS);
    placeCameraUnder(mount);
    currentCameraMode = "Inside";
    // The rig may have been under the hood mount until the call above; hiding that mount sooner
    // would have taken the camera with it.
    setShown(k ? k->hoodCameraTransform.get() : nullptr, false);
    setShown(wheelsObject(), false);
    showHeadLightFlares(false);
    setShown(riderFigure.get(), false);
}

void MenuController::UseHoodCamera() {
    CarKeeper* k = TheManager::carKeeper.get();
    Node* mount = k ? k->hoodCameraTransform.get() : nullptr;
    setShown(mount, true);
    if (VehicleCamera* rig = TheManager::drv_camera.get())
        rig->setCameraMode(VehicleCamera::CameraMode::WHEEL);
    placeCameraUnder(mount);
    currentCameraMode = "Hood";
    // Same order as in the inside view: the old mount is hidden once the rig has left it.
    setShown(k ? k->insideCameraTransform.get() : nullptr, false);
    setShown(wheelsObject(), false);
    showHeadLightFlares(false);
    setShown(riderFigure.get(), false);
}

void MenuController::ChangeCamera() {
    if (VehicleCamera* rig = TheManager::drv_camera.get()) rig->stopShake();
    // Counts 1 for inside and 2 for hood; a third press makes 3, which the last branch turns back
    // to 0.
    ++currentCameraModeNumber;
    if (currentCameraModeNumber == 1)
        UseInsideCamera();
    else if (currentCameraModeNumber == 2)
        UseHoodCamera();
    else {
        currentCameraModeNumber = 0;
        UseTPSCamera();
    }
}

void MenuController::UseCinematicCamera() {
    Node* positions = cinematicCameraPositionsParent.get();
    // The position arithmetic needs at least two positions.
    const int n = positions ? positions->childCount() : 0;
    // Returns before anything is touched, so with no or one position the present view stays
    // complete.
    if (n < 2) return;
    positions->setActive(true);
    if (VehicleCamera* rig = TheManager::drv_camera.get())
        rig->setCameraMode(VehicleCamera::CameraMode::FPS);
    // Remembered because cinematicStep adds it to its next draw.
    previousCinematicRandom = Random::range(0, n - 1);
    Node* at = positions->child(previousCinematicRandom);
    placeCameraUnder(at);
    at->setActive(true);
    currentCameraMode = "Cinematic";
    showCameraMounts(false, false);
    setShown(wheelsObject(), true);
    setShown(riderFigure.get(), true);
}

void MenuController::ChangeCinematicCameraPosition() {
    Node* positions = cinematicCameraPositionsParent.get();
    if (!positions || positions->childCount() < 2) return;
    startCoroutine(cinematicStep());
}

Coroutine MenuController::cinematicStep() {
    if (Node* fade = finishedEventCinematicFade.get()) {
        fade->setActive(true);
        TheManager::AlphaTweener(fade);
    }
    co_await real_seconds(1.0f);
    // Both handles are read after the wait, since the scene may have changed during that second.
    Node* positions = cinematicCameraPositionsParent.get();
    VehicleCamera* rig = TheManager::drv_camera.get();
    const int n = positions ? positions->childCount() : 0;
    if (n < 2 || !rig) co_return;
    // The test on the grandparent limits the hiding to cinematic positions and spares a mount of
    // the car.
    if (Node* current = rig->node()->parent(); current && current->parent() == positions)
        current->setActive(false);
    const int r = Random::range(1, 5);
    // The remainder stays between 0 and n - 2 and is thus a valid child index. With n = 4, a
    // stored 2 and r = 3 it is 5 % 3 = 2.
    const int index = (r + previousCinematicRandom) % (n - 1);
    previousCinematicRandom = r;
    Node* at = positions->child(index);
    placeCameraUnder(at);
    at->setActive(true);
    TheManager::PositionTweener(at);
}

}  // namespace mc
