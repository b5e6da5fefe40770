// The "OrbitCameras" scene: a bike on a turntable floor seen by the showcase camera (ArielCam),
// with a drag-orbit rig (CFMMouseOrbit) beside it; a test bed for both cameras.
#pragma once

namespace mc {

void registerOrbitCamerasScene();

}  // namespace mc
