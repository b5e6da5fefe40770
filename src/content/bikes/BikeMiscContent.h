// BikeMiscContent: the small templates the bike assembly places besides the bike itself: the
// vehicle camera rig "DrvCamera", "Misc/HeadLight", "Misc/OffroadSound",
// "Misc/DrvWheelSandDefault", the grass and gravel wheel dust of the ground table and
// "Misc/TestObject".
#pragma once
#include "platform/core/Color.h"

namespace mc {

class Node;

class BikeMiscContent {
public:
    static constexpr const char* kGrassParticles = "Misc/DrvWheelGrass";
    static constexpr const char* kGravelParticles = "Misc/DrvWheelGravel";
    static void registerAll();
    static Node* drvCamera();
    static Node* headLight();
    static Node* offroadSound();
    static Node* sandParticles();
    static Node* groundDust(const char* name, Color color, float size, float perMetre);
    static Node* testObject();
};

}  // namespace mc
