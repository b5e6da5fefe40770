// MenuCameras: the vehicle camera modes of the drive (chase, inside, hood, cinematic), the cycle
// of the camera button and the rider figure shown only in the outside views.
#pragma once
#include <string>
#include "freeroam/MenuPart.h"
#include "platform/core/Coroutine.h"

namespace mc {

class HandleVisitor;
class MirrorCam;

class MenuCameras final : public MenuPart {
public:
    std::string currentCameraMode;    // "TPS", "Inside", "Hood" or "Cinematic"
    int currentCameraModeNumber = 0;  // 0 chase, 1 inside, 2 hood
    int previousCinematicRandom = 0;
    Handle<Node> riderFigure;  // the child of the car carrying the rider animation
    Handle<Node> cinematicCameraPositionsParent;  // the world's cinematic camera positions
    Handle<Node> finishedEventCinematicFade;
    Handle<Node> rearViewMirror;  // the mirror's picture on the HUD, shown in the inside view
    Handle<MirrorCam> mirrorCam;  // the camera drawing it

    void visitHandles(HandleVisitor& v);
    // The limits of the chase view's field of view as the rig has them now.
    void captureFieldOfView();
    // The rider figure of the current car and the chase view at the start of a drive.
    void begin();
    void showCameraMounts(bool inside, bool hood);
    void showHeadLightFlares(bool shown);
    // The rear-view mirror on (camera drawing, picture shown) or off (one last frame drawn, then
    // the camera object is switched off).
    void showMirror(bool shown);

    // ---- Operations ----
    void ChangeCamera();
    void UseTPSCamera();
    void UseInsideCamera();
    void UseHoodCamera();
    void UseCinematicCamera();
    void ChangeCinematicCameraPosition();

private:
    void placeCameraUnder(Node* mount);
    // The inside (or else the hood) view from its mount on the car.
    void useMountedView(bool inside);
    Coroutine cinematicStep();
    Coroutine mirrorOffAfterLastFrame();
    bool mirrorShown_ = false;
};

}  // namespace mc
