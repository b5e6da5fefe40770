// RaceCarBuilder: the race-car templates "Race/Car1".."Race/Car4": a rigid body with its body
// collider, CarEngine and TrackManager, four wheel colliders with their wheel effects and wheel
// models (named after CarEngine's fields: "_FRWheel", "_wheelCollider_Fr", "_wheelEffects_Fr"
// ...), head, brake ("brakeEffects") and reversing ("reverseEffect") lamps, the simple and the
// detailed interior ("interiorLow", "interiorHi" with "SpeedNeedle", "RpmNeedle",
// "steeringWheel"), the driver's eye ("DriverCamTarget"), a chase point ("ChaseCamTarget") and
// the centre of mass ("_centerOfMass"). The computer driver or the player's control is added by
// the race scene.
#pragma once
#include <string>

namespace mc {

class Node;
struct RaceCarSpec;

class RaceCarBuilder {
public:
    static std::string path(int index);  // "Race/Car1" for index 0
    static Node* build(const RaceCarSpec& spec);
};

}  // namespace mc
