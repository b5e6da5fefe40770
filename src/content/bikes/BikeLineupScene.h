// The "BikeLineup" scene: every bike model standing in a row on a ground plane, lit by a sun
// and framed by one camera (for screenshots and a quick look at the bikes).
#pragma once

namespace mc {

void buildBikeLineupScene();

}  // namespace mc
