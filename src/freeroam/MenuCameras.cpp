// MenuCameras: the vehicle camera modes and the cycle of the camera button.
#include "freeroam/MenuCameras.h"
#include "controls/MirrorCam.h"
#include "controls/VehicleHandling.h"
#include "freeroam/MenuController.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/physics/Joint.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/VehicleCamera.h"
#include "profile/CarKeeper.h"
#include "profile/TheManager.h"

namespace mc {

namespace {
// Switches the vehicle camera between views by moving one rig, TheManager::drv_camera, under
// different mount nodes or setting it free in the world. ChangeCamera steps through chase, inside
// and hood; the cinematic view is entered by its own call and takes its mounts from the children
// of cinematicCameraPositionsParent. A switch also shows or hides what belongs to the view, such
// as wheels, rider figure and rear-view mirror. Scene objects are tested for null before use, so a
// car lacking one still gets the rest of the switch. begin needs the car to be set in TheManager,
// because it searches that car for the rider.
constexpr Vec3 kMountOffset{0, 0, 3};

void setShown(Node* n, bool shown) {
    if (n) n->setActive(shown);
}
Node* wheelsObject() {
    CarKeeper* k = TheManager::carKeeper.get();
    return k ? k->wheelTransforms.get() : nullptr;
}
Node* findRider(Node* car) {
    Node* found = nullptr;
    if (car)
        car->visit(true, [&](const Node& n) {
            // The car node itself is skipped, so a BikeAnimation on the root does not count. With
            // no car or no match the result stays null, which setShown accepts.
            if (&n != car && n.getComponentByTypeName("BikeAnimation"))
                found = const_cast<Node*>(&n);
            return found == nullptr;
        });
    return found;
}
}  // namespace

void MenuCameras::visitHandles(HandleVisitor& v) {
    v.all(riderFigure, cinematicCameraPositionsParent, finishedEventCinematicFade, rearViewMirror,
          mirrorCam);
}

void MenuCameras::showMirror(bool shown) {
    const bool was = mirrorShown_;
    // Written before the early returns because mirrorOffAfterLastFrame reads it after its wait. A
    // mirror switched off and on again within one frame therefore keeps its node active.
    mirrorShown_ = shown;
    setShown(rearViewMirror.get(), shown);
    MirrorCam* mirror = mirrorCam.get();
    if (!mirror) return;
    // An earlier switch-off may have left the node inactive, so it is activated before the camera
    // and the component are enabled.
    if (shown) mirror->node()->setActive(true);
    Camera* cam = mirror->camera.get();
    if (shown) {
        if (cam) cam->setEnabled(true);
        mirror->setEnabled(true);
        return;
    }
    // A mirror that was not on has no last frame to draw. The first UseTPSCamera from begin ends
    // here and starts no coroutine.
    if (!was) return;
    // Switched off first so that it asks its camera for the last frame, then the camera stops.
    mirror->setEnabled(false);
    if (cam) cam->setEnabled(false);
    owner().startCoroutine(mirrorOffAfterLastFrame());
}

Coroutine MenuCameras::mirrorOffAfterLastFrame() {
    co_await end_of_frame();  // the last frame has been drawn into the mirror
    // The mirror may have gone or been shown again during the wait, so the handle and the flag are
    // both read anew.
    if (MirrorCam* mirror = mirrorCam.get(); mirror && !mirrorShown_)
        mirror->node()->setActive(false);
}

void MenuCameras::captureFieldOfView() {
    if (VehicleCamera* rig = TheManager::drv_camera.get()) {
        VehicleHandling::rideMinFOV = rig->tpsMinimumFOV;
        VehicleHandling::rideMaxFOV = rig->tpsMaximumFOV;
    }
}

void MenuCameras::begin() {
    // Looked up before UseTPSCamera below, which already shows this figure.
    riderFigure = findRider(TheManager::carObject.get());
    CarKeeper* keeper = TheManager::carKeeper.get();
    if (Node* inside = keeper ? keeper->insideCameraTransform.get() : nullptr)
        if (auto* joint = inside->getComponent<Joint>())
            joint->autoConfigureConnectedAnchor = false;
    showCameraMounts(false, false);
    UseTPSCamera();
}

void MenuCameras::showCameraMounts(bool inside, bool hood) {
    CarKeeper* k = TheManager::carKeeper.get();
    if (!k) return;
    setShown(k->insideCameraTransform.get(), inside);
    setShown(k->hoodCameraTransform.get(), hood);
}

void MenuCameras::showHeadLightFlares(bool shown) {
    setShown(TheManager::headLensFlares.get(), shown);
}

void MenuCameras::placeCameraUnder(Node* mount) {
    VehicleCamera* rig = TheManager::drv_camera.get();
    if (!rig || !mount) return;
    Node* n = rig->node();
    // The parent is set first, since the offset and rotation that follow are local and so count
    // from the new mount.
    n->setParent(mount, false);
    n->transform().setLocalPosition(kMountOffset);
    n->transform().setLocalRotation(Quat{});
}

void MenuCameras::UseTPSCamera() {
    if (VehicleCamera* rig = TheManager::drv_camera.get()) {
        // The chase view places itself in the world; the rig leaves any mount it was put under,
        // so that hiding the mounts does not hide the camera.
        Node* n = rig->node();
        // Only a rig that sat under a mount has to be freed and put behind the car; one already in
        // the world keeps its place.
        if (n->parent()) {
            n->setParent(nullptr, true);
            rig->snapBehind();
        }
        rig->setCameraMode(VehicleCamera::CameraMode::TPS);
    }
    currentCameraMode = "TPS";
    showCameraMounts(false, false);
    setShown(wheelsObject(), true);
    if (owner().controls.headLightsOn) showHeadLightFlares(true);
    // Also set for a direct call, so that the next press of the camera button always leads from
    // chase to inside.
    currentCameraModeNumber = 0;
    setShown(riderFigure.get(), true);
    showMirror(false);
}

// Shared by both views on the car; the flag picks the mount, the rig's mode, the mode name and
// whether the mirror is on. Without a mount the rig keeps its parent, while the mode and the shown
// objects still change.
void MenuCameras::useMountedView(bool inside) {
    CarKeeper* k = TheManager::carKeeper.get();
    Node* insideMount = k ? k->insideCameraTransform.get() : nullptr;
    Node* hoodMount = k ? k->hoodCameraTransform.get() : nullptr;
    Node* mount = inside ? insideMount : hoodMount;
    setShown(mount, true);
    if (VehicleCamera* rig = TheManager::drv_camera.get())
        rig->setCameraMode(inside ? VehicleCamera::CameraMode::FPS
                                  : VehicleCamera::CameraMode::WHEEL);
    placeCameraUnder(mount);
    currentCameraMode = inside ? "Inside" : "Hood";
    // Hidden only after the rig has moved to its new mount. When coming from the other view the
    // rig was still a child of this node, and hiding it earlier would have switched off the camera
    // with it.
    setShown(inside ? hoodMount : insideMount, false);
    setShown(wheelsObject(), false);
    showHeadLightFlares(false);
    setShown(riderFigure.get(), false);
    showMirror(inside);
}

void MenuCameras::UseInsideCamera() { useMountedView(true); }

void MenuCameras::UseHoodCamera() { useMountedView(false); }

void MenuCameras::ChangeCamera() {
    if (VehicleCamera* rig = TheManager::drv_camera.get()) rig->stopShake();
    // The cycle runs 0 to 1 (inside), 1 to 2 (hood), and 2 to 3, which falls into the last branch
    // and returns to 0 (chase).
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

void MenuCameras::UseCinematicCamera() {
    Node* positions = cinematicCameraPositionsParent.get();
    // The position arithmetic needs at least two positions.
    const int n = positions ? positions->childCount() : 0;
    if (n < 2) return;
    positions->setActive(true);
    if (VehicleCamera* rig = TheManager::drv_camera.get())
        rig->setCameraMode(VehicleCamera::CameraMode::FPS);
    previousCinematicRandom = Random::range(0, n - 1);
    Node* at = positions->child(previousCinematicRandom);
    placeCameraUnder(at);
    at->setActive(true);
    currentCameraMode = "Cinematic";
    showMirror(false);
    // Comes after placeCameraUnder, when the rig no longer hangs under a mount of the car.
    showCameraMounts(false, false);
    setShown(wheelsObject(), true);
    setShown(riderFigure.get(), true);
}

void MenuCameras::ChangeCinematicCameraPosition() {
    Node* positions = cinematicCameraPositionsParent.get();
    if (!positions || positions->childCount() < 2) return;
    // The coroutine tests the positions again, because they can change during its one-second wait.
    owner().startCoroutine(cinematicStep());
}

Coroutine MenuCameras::cinematicStep() {
    if (Node* fade = finishedEventCinematicFade.get()) {
        fade->setActive(true);
        TheManager::AlphaTweener(fade);
    }
    co_await real_seconds(1.0f);
    Node* positions = cinematicCameraPositionsParent.get();
    VehicleCamera* rig = TheManager::drv_camera.get();
    const int n = positions ? positions->childCount() : 0;
    if (n < 2 || !rig) co_return;
    // Only a cinematic position is hidden; a rig in the world or on a mount of the car leaves its
    // parent untouched.
    if (Node* current = rig->node()->parent(); current && current->parent() == positions)
        current->setActive(false);
    const int r = Random::range(1, 5);
    // The divisor is why fewer than two positions end the step: one child would mean a remainder
    // by zero. With n = 5, a stored 3 and r = 2 the index is 5 % 4 = 1.
    const int index = (r + previousCinematicRandom) % (n - 1);
    // Keeps the draw, not the index, as the summand of the next step.
    previousCinematicRandom = r;
    Node* at = positions->child(index);
    placeCameraUnder(at);
    at->setActive(true);
    TheManager::PositionTweener(at);
}

}  // namespace mc
