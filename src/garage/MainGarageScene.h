// The "MainGarage" scene: a lit garage room with the bike stand, the camera rig, the garage's
// interface ("UI/MainGarage") and its controller MainGarageManager.
#pragma once

namespace mc {

void registerMainGarageScene();

}  // namespace mc
