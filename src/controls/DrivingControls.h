// The driving controls' place in a ride scene: the filling of the driving HUD (the components
// themselves are registered by registerControlsModule).
#pragma once

namespace mc {

class Node;

// Fills the driving HUD below hudRoot: the containers named "arrowsControllerParent",
// "steeringControllerParent" and "tiltControllerParent" get the arrows, the steering wheel and
// the tilt input (layouts "UI/ArrowsControls", "UI/SteeringControls", "UI/TiltControls", each
// stretched over its container), "nosPivot" (stretched too; the drive controller shifts it per
// steering method) gets the nitro button ("UI/NitroControls", above the left-hand controls), and hudRoot itself the always-shown pedals ("UI/Pedals": throttle, brake and
// handbrake, stretched over hudRoot). Also creates the scene's keyboard and gamepad input
// (a root node "KeyboardDriveInput"). A missing container leaves its set out (one log line);
// calling it again adds nothing twice.
void buildDrivingControls(Node* hudRoot);

}  // namespace mc
