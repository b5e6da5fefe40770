// The free-roam scene's auxiliary cameras: the mini-map (GpsCam) drawn into the HUD's "miniMap"
// picture and the rear-view mirror (MirrorCam, node "mirrorCam") drawn into "rearViewMirror",
// each following an anchor on the player's bike.
#pragma once

namespace mc {

class Node;

// Builds both cameras, their anchors, render textures and materials, and points the HUD's
// pictures at them. Returns the root of the camera objects.
Node* buildFreeroamAuxCameras(Node* hudCanvas);

}  // namespace mc
