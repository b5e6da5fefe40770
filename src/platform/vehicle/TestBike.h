// TestBike: the built-in test bike made in code (box body, two pairs of wheel colliders close to
// the centre line, a VehicleController with bike tuning). Used by the test track, the vehicle
// test command and the tests when no bike template is available.
#pragma once
#include "platform/core/Quat.h"

namespace mc {

class Node;

// Builds the bike with its underside wheels resting at pos (world), facing rot.
Node* buildTestBike(Vec3 pos, Quat rot = Quat::identity(), bool withVisuals = true);

}  // namespace mc
