// BikeMiscContent: the small templates the bike assembly places besides the bike itself: the
// vehicle camera rig "DrvCamera", "Misc/HeadLight", "Misc/OffroadSound",
// "Misc/DrvWheelSandDefault" and "Misc/TestObject".
#pragma once

namespace mc {

class Node;

class BikeMiscContent {
public:
    static void registerAll();
    static Node* drvCamera();
    static Node* headLight();
    static Node* offroadSound();
    static Node* sandParticles();
    static Node* testObject();
};

}  // namespace mc
